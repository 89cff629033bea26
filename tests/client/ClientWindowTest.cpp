// The client as its executable runs it in a window, under a private X server without a screen
// (scripts/with-xvfb.sh), against the in-process local servers: a click posted to the window's own event
// queue answers the UI manager's popup, as a player's tap would.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "battle/BattleReplayScene.h"
#include "client/ClientRun.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LogType.h"
#include "engine/Resources.h"
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

#include "tests/app/startup/StartupFixture.h"
#include "tests/client/WindowRun.h"
#include "tools/localserver/LocalBattleLogs.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class ClientWindow : public StartupFixture {};

TEST_F(ClientWindow, AClickInTheWindowAnswersTheDownloadPopup) {
    ASSERT_TRUE(Motor::SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
    ResetProcess();
    Motor::Resources::AddText("ServerInfo", "[{\"Address\": \"127.0.0.1\", \"Port\": " +
                                                std::to_string(distributor->Port()) + "}]");
    // Every warning and error of the run, from launch to login (the popup is the client's own built-in
    // template, shown before any bundle is there).
    std::vector<std::string> complaints;
    const auto listener = Motor::Application::AddLogMessageListener(
        [&complaints](const std::string& text, const std::string&, Motor::LogType type) {
            if (type != Motor::LogType::Log) complaints.push_back(text);
        });

    enum class Step { WaitingForThePopup, Clicked, LoggedIn } step = Step::WaitingForThePopup;
    std::string aimed;
    // How the question was drawn: its OK in the middle of its panel, and the panel of one colour where
    // nothing of it stands (nothing of the screen behind showing through, at the middle and near its edge).
    int shownFrames = 0;
    float okOffCentre = -1.0f;
    std::uint32_t panelMiddle = 0, panelSide = 0;
    int servedAtClick = -1;
    bool onTheButton = false;
    std::chrono::steady_clock::time_point clickedAt;
    Motor::SdlWindow* window = nullptr;
    // Every frame of the run: find the popup's confirm button, click its middle through the window once,
    // then wait for what the answer starts (the download, then the login).
    auto probe = [&] {
        if (step == Step::WaitingForThePopup) {
            if (window == nullptr || !Client::UIManager::Verify()) return true;
            Client::CommonPopupBase* popup = Client::UIManager::Instance()->StackTop();
            if (popup == nullptr || !popup->IsOpen) return true;
            Motor::Transform* confirm = popup->FindChild("02_Confirm");
            if (confirm == nullptr || !confirm->gameObject()->activeInHierarchy()) return true;
            if (++shownFrames < 5) return true; // drawn and presented first
            if (auto* panel = dynamic_cast<Motor::RectTransform*>(popup->FindChild("Panel"))) {
                const Motor::Rect bg = Motor::RectTransformUtility::WorldRect(*panel);
                const Motor::Rect ok =
                    Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(confirm));
                okOffCentre = std::abs((ok.x + ok.width / 2) - (bg.x + bg.width / 2));
                const Motor::Vector2 centre =
                    window->ScreenToWindow({bg.x + bg.width / 2, bg.y + bg.height / 2});
                const Motor::Vector2 side = window->ScreenToWindow({bg.x + 6, bg.y + bg.height / 2});
                panelMiddle = window->ReadPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
                panelSide = window->ReadPixel(static_cast<int>(side.x), static_cast<int>(side.y));
            }
            // Templates carry no layout: the popup stands at its root's place, which goes to the middle of
            // the screen here so that the button lies well inside the window.
            popup->transform()->SetPosition(Motor::Vector3(180, 320, 0));
            const Motor::Rect rect =
                Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(confirm));
            const Motor::Vector2 middle(rect.x + rect.width / 2, rect.y + rect.height / 2);
            const auto hits = Motor::EventSystem::RaycastAll(middle);
            onTheButton = !hits.empty() && hits.front().gameObject->transform()->IsChildOf(confirm);
            std::ostringstream where;
            where << "button at (" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height
                  << "), first hit " << (hits.empty() ? "none" : hits.front().gameObject->name());
            aimed = where.str();
            const Motor::Vector2 at = window->ScreenToWindow(middle);
            window->Post({Motor::WindowEvent::Kind::MouseMove, at});
            window->Post({Motor::WindowEvent::Kind::MouseDown, at});
            window->Post({Motor::WindowEvent::Kind::MouseUp, at});
            servedAtClick = contentServer->BundlesServed();
            clickedAt = std::chrono::steady_clock::now();
            step = Step::Clicked;
            return true;
        }
        if (Game() != nullptr && Game()->CurrentUser() != nullptr) {
            step = Step::LoggedIn;
            return false;
        }
        // A click that went nowhere leaves the popup waiting: no need to wait for the run's own bound.
        return std::chrono::steady_clock::now() - clickedAt < std::chrono::seconds(20);
    };
    const int status =
        Client::RunClient({"--resources", SKARVO_BUILTIN_RESOURCES_DIR, "--keys", SKARVO_SAMPLE_ASSETS_DIR,
                           "--content-origin", contentServer->Origin(), "--timeout", "60"},
                          true, [&](const Client::ClientFrames& frames) {
                              Motor::ClientRunOptions options = WindowRunOptions("Skarvo client window test");
                              options.setup = [&](Motor::SdlWindow* w) {
                                  window = w;
                                  frames.setup();
                              };
                              options.frame = [&] { return frames.frame() && probe(); };
                              return Motor::ClientRun::Run(options);
                          });
    Motor::Application::RemoveLogMessageListener(listener);
    Client::KvAccount::Release();
    Client::FunnelManager::Release();
    Motor::PlayerPrefs::Unload();

    ASSERT_NE(step, Step::WaitingForThePopup) << "no download popup in the window";
    EXPECT_GE(okOffCentre, 0.0f) << "no panel";
    EXPECT_LT(okOffCentre, 1.0f) << "a lone OK stands in the middle";
    EXPECT_EQ(panelMiddle, panelSide) << std::hex << "the panel's middle shows something behind it";
    EXPECT_EQ(servedAtClick, 0) << "nothing is downloaded before the answer";
    EXPECT_TRUE(onTheButton) << aimed;
    EXPECT_EQ(step, Step::LoggedIn) << "the click did not answer the popup: " << aimed;
    EXPECT_EQ(status, 0);
    EXPECT_GT(contentServer->BundlesServed(), 0);
    // A sound start says nothing is wrong, but for the design tables this build has no row type for and
    // what this run leaves out on purpose (the run command gives both): the store's catalogue and the chat.
    std::erase_if(complaints, [](const std::string& text) {
        for (const char* expected : {"listed design tables have no row type in this build",
                                     "[stand-in] no readable product catalogue at ",
                                     "Chat is not connected: no channel service is configured"})
            if (text.find(expected) != std::string::npos) return true;
        return false;
    });
    EXPECT_EQ(complaints, std::vector<std::string>{});
}

// A returning player's client, past the tutorial.
class ReturningClientWindow : public StartupFixture {
public:
    ReturningClientWindow() { returningPlayers = true; }
};

// The run command's replay of the sample hell gate's battle plays on the hell gate's field, the one the
// hell-gate report's Replay plays it on, not on the players'.
TEST_F(ReturningClientWindow, TheReplayOptionPlaysTheHellGatesBattleOnTheHellGatesField) {
    ASSERT_TRUE(Motor::SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
    ResetProcess();
    Motor::Resources::AddText("ServerInfo", "[{\"Address\": \"127.0.0.1\", \"Port\": " +
                                                std::to_string(distributor->Port()) + "}]");
    Client::BattleReplayScene::sceneName() = "";
    std::string field;
    bool drawn = false;
    int frames = 0;
    auto probe = [&] {
        ++frames;
        if (!Client::UIManager::Verify()) return true;
        Client::CommonPopupBase* popup = Client::UIManager::Instance()->StackTop();
        if (popup != nullptr && popup->IsOpen && popup->FindChild("02_Confirm") != nullptr) {
            popup->InvokeOkCallback(); // the download question: yes
            return true;
        }
        auto* replay = Client::SceneManager::Verify()
                           ? Client::SceneManager::Instance()->SceneCast<Client::BattleReplayScene>()
                           : nullptr;
        if (replay == nullptr || !replay->ReadyToHandler) return frames < 60 * 120;
        field = Client::BattleReplayScene::sceneName();
        drawn = Motor::GameObject::Find(field + "_Root") != nullptr;
        return false;
    };
    const int status =
        Client::RunClient({"--resources", SKARVO_BUILTIN_RESOURCES_DIR, "--keys", SKARVO_SAMPLE_ASSETS_DIR,
                           "--content-origin", contentServer->Origin(), "--timeout", "150", "--replay",
                           std::to_string(Tools::SampleHellGateBattleID)},
                          true, [&](const Client::ClientFrames& run) {
                              Motor::ClientRunOptions options = WindowRunOptions("Skarvo replay option");
                              options.setup = [&](Motor::SdlWindow*) { run.setup(); };
                              options.frame = [&] { return run.frame() && probe(); };
                              return Motor::ClientRun::Run(options);
                          });
    Client::KvAccount::Release();
    Client::FunnelManager::Release();
    Motor::PlayerPrefs::Unload();
    EXPECT_EQ(field, Client::BattleReplayScene::HellgateBattleSceneName) << "status " << status;
    EXPECT_TRUE(drawn) << "the field " << field << " is not in the scene";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
