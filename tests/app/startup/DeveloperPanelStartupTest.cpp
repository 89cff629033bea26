// The developer test panel from launch to the city, with the configuration's switch on: a developer build
// makes the panel with its six pages and its "qa/" requests reach the local game server; a release build
// has no panel, no settings entry and no "qa/" route compiled into its libraries.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "app/startup/StartupHooks.h"
#include "city/scene/CityScene.h"
#include "engine/GUI.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "hud/DeveloperPanel.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/app/startup/StartupFixture.h"
#if SKARVO_DEVELOPER_BUILD
#include "devpanel/DoodleUI.h"
#endif

namespace Tarnwick::Skarvo::Testing {
namespace {

class DeveloperPanelStartup : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        if (HasFatalFailure()) return;
        // The same local world, its configuration asking for the panel.
        contentServer->SetNeedDoodleUI(true);
    }
    bool InCity() {
        return RunUntil([] {
            return Client::SceneManager::Verify() &&
                   Client::SceneManager::Instance()->SceneCast<Client::CityScene>() != nullptr;
        });
    }
};

TEST_F(DeveloperPanelStartup, TheConfigurationsSwitchMakesThePanelOnlyInDeveloperBuilds) {
    Motor::Screen::SetResolution(1080, 1920);
    Launch();
    ASSERT_TRUE(InCity());
    RunFor(0.5f);
    Motor::GameObject* object = Motor::GameObject::Find("DoodleUI");
#if SKARVO_DEVELOPER_BUILD
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<Client::DevPanel::DoodleUI>();
    ASSERT_NE(panel, nullptr);
    std::vector<int> traits;
    for (const auto& page : panel->Contents())
        traits.push_back(static_cast<int>(page->Trait));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), traits) << "the start-up's three, then the city's three";
    EXPECT_EQ(std::optional<std::string>(":)"), Client::DeveloperPanel::SettingsCellCaption());

    // Gold from the panel: the client and the local server's player both hold it.
    Client::DeveloperPanel::PressSettingsCell();
    ASSERT_FALSE(panel->Minimized());
    RunFor(0.1f);
    const int32_t before = Game()->CurrentUser()->Inventory().Gold();
    std::optional<Motor::GUI::Control> gold;
    for (const auto& control : Motor::GUI::Controls())
        if (control.kind == Motor::GUI::Control::Kind::Button && control.text.rfind("Gold(", 0) == 0)
            gold = control;
    ASSERT_TRUE(gold);
    Motor::Input::mousePosition =
        Motor::Vector3(gold->rect.x + 10.0f, 1920.0f - gold->rect.y - gold->rect.height * 0.5f, 0.0f);
    Motor::Input::mouseUp[0] = true;
    RunFor(0.02f);
    Motor::Input::mouseUp[0] = false;
    EXPECT_EQ(before + 100'000'000, Game()->CurrentUser()->Inventory().Gold());
    const int32_t id = Game()->CurrentUser()->ID();
    ASSERT_TRUE(RunUntil([&] {
        const auto player = gameServer->Player(id);
        return player && player->Inventory().Gold() == before + 100'000'000;
    })) << "the local server's player took the test request";
#else
    EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(Client::StartupHooks::Current().CreateDoodleUI);
    EXPECT_FALSE(Client::DeveloperPanel::IsOn());
    EXPECT_FALSE(Client::DeveloperPanel::SettingsCellCaption());
#endif
}

#if !SKARVO_DEVELOPER_BUILD
// No test route is compiled into a release build's libraries (client, features, HUD, controllers,
// connection, local server).
TEST(DeveloperPanelRelease, NoTestRouteIsCompiledIn) {
    std::istringstream list(SKARVO_RELEASE_LIBRARIES);
    std::string path;
    int read = 0;
    while (std::getline(list, path, ',')) {
        if (path.empty()) continue;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++read;
        for (const char* route : {"qa/AddCash", "qa/ResetCash", "qa/AddCurrency", "qa/AddResource",
                                  "qa/AddItem", "qa/RemoveShield", "qa/RemoveAllBuffs", "qa/UpgradeBuilding",
                                  "qa/AllianceFullPreparedCost", "qa/QuestResetDailyResetTime"})
            EXPECT_EQ(std::string::npos, bytes.find(route)) << route << " in " << path;
    }
    EXPECT_GE(read, 5);
}
#endif

} // namespace
} // namespace Tarnwick::Skarvo::Testing
