// The developer test panel over the controller hub's recording front: layout, pages, rows and the "qa/"
// requests they send. Developer builds only.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/MiniGameController.h"
#include "controllers/Wire.h"
#include "data/AllianceBuilding.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ResourceType.h"
#include "data/Translator.h"
#include "devpanel/DoodlePages.h"
#include "devpanel/DoodleUI.h"
#include "engine/GUI.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "hud/DeveloperPanel.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tests/support/MotorTest.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::DevPanel::DoodleUI;
using Trait = DoodleUI::ContentTrait;
using Grade = Model::AllianceMemberGrade;
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
// The sample castle's levels 2 to 5 require the farm (family 1120100) at levels 1 to 3; a fresh city has
// none, so the tests that climb the castle lay one on a free resource slot.
constexpr int32_t FarmSlot = 22, FarmKey = 50, FarmFirst = 1120101, FarmTop = 1120103;

// Draws the panel's shown page and clicks its controls as a finger would.
struct PanelDriver {
    DoodleUI* panel = nullptr;

    // Draws the shown page once.
    void Pass() { Motor::GUI::RunPass(); }
    std::vector<std::string> Captions() {
        Pass();
        std::vector<std::string> found;
        for (const auto& control : Motor::GUI::Controls())
            if (control.kind == Motor::GUI::Control::Kind::Label ||
                control.kind == Motor::GUI::Control::Kind::Button)
                found.push_back(control.text);
        return found;
    }
    bool Shows(const std::string& caption) {
        const auto captions = Captions();
        return std::find(captions.begin(), captions.end(), caption) != captions.end();
    }
    // Clicks the drawn button captioned `caption` (its first with that caption); false when none is drawn.
    bool Press(const std::string& caption) {
        Pass();
        for (const auto& control : Motor::GUI::Controls()) {
            if (control.kind != Motor::GUI::Control::Kind::Button || control.text != caption ||
                !control.visible)
                continue;
            const float x = control.rect.x + control.rect.width * 0.5f;
            const float y = control.rect.y + control.rect.height * 0.5f;
            Motor::Input::mousePosition = Motor::Vector3(x, 1920.0f - y, 0.0f);
            Motor::Input::mouseUp[0] = true;
            Pass();
            Motor::Input::mouseUp[0] = false;
            return true;
        }
        return false;
    }
    // Shows the panel on the page of `trait`.
    void Open(Trait trait) {
        panel->Add(trait);
        panel->Show();
        for (std::size_t i = 0; i < panel->Contents().size(); ++i)
            if (panel->Contents()[i]->Trait == trait) {
                // Its toolbar cell.
                Pass();
                for (const auto& control : Motor::GUI::Controls())
                    if (control.kind == Motor::GUI::Control::Kind::ToolbarCell &&
                        control.text == std::to_string(i)) {
                        Motor::Input::mousePosition =
                            Motor::Vector3(control.rect.x + 1.0f, 1920.0f - control.rect.y - 1.0f, 0.0f);
                        Motor::Input::mouseUp[0] = true;
                        Pass();
                        Motor::Input::mouseUp[0] = false;
                    }
            }
        ASSERT_EQ(panel->Contents()[static_cast<std::size_t>(panel->TabIndex())]->Trait, trait);
    }
};

class DoodleUITest : public ControllerTest, protected PanelDriver {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        Motor::Screen::SetResolution(1080, 1920);
        panel = DoodleUI::Create(nullptr);
    }
    void TearDown() override {
        Client::DeveloperPanel::Install({});
        ControllerTest::TearDown();
    }
};

TEST_F(DoodleUITest, LayoutOfAFullHdPortraitScreen) {
    panel->Show();
    EXPECT_FLOAT_EQ(54.0f, panel->UnitWidth());
    EXPECT_FLOAT_EQ(96.0f, panel->LineHeight());
    EXPECT_FLOAT_EQ(1344.0f, panel->UiSize().height);
    EXPECT_FLOAT_EQ(288.0f, panel->UiSize().y);
    EXPECT_FLOAT_EQ(1080.0f, panel->UiSize().width);
    const Motor::Rect icon = panel->IconSize();
    EXPECT_FLOAT_EQ(972.0f, icon.x);
    EXPECT_FLOAT_EQ(288.0f, icon.y);
    EXPECT_FLOAT_EQ(108.0f, icon.width);
    EXPECT_FLOAT_EQ(96.0f, icon.height);
    EXPECT_FLOAT_EQ(972.0f, panel->ToolbarSize().width);
    EXPECT_FLOAT_EQ(1248.0f, panel->ContentSize().height);
    // The rows' font is 0.7 of the unit, whole pixels; the minimise button is magenta.
    Login();
    Pass();
    bool minimise = false;
    for (const auto& control : Motor::GUI::Controls()) {
        if (control.kind == Motor::GUI::Control::Kind::Label) EXPECT_EQ(37, control.fontSize);
        if (control.text == ":(") minimise = control.color.r == 1.0f && control.color.g == 0.0f;
    }
    EXPECT_TRUE(minimise);
}

TEST_F(DoodleUITest, PagesComeOnceAndRemovingOneShowsTheFirst) {
    ASSERT_EQ(3u, panel->Contents().size()); // Cash, Resource, Buff from the start-up
    // The city adds the alliance page, then the world adds it again: one page.
    Client::DeveloperPanel::Add(Client::DeveloperPage::Alliance);
    Client::DeveloperPanel::Add(Client::DeveloperPage::Alliance);
    ASSERT_EQ(4u, panel->Contents().size());
    EXPECT_EQ(Trait::Alliance, panel->Contents().back()->Trait);
    Login();
    Open(Trait::Alliance);
    Client::DeveloperPanel::Remove(Client::DeveloperPage::Alliance);
    EXPECT_EQ(3u, panel->Contents().size());
    EXPECT_EQ(0, panel->TabIndex());
    EXPECT_TRUE(Shows(" - Gold"));
}

TEST_F(DoodleUITest, MinimisedDrawsNothingAndTheSettingsCellBringsItBack) {
    Login();
    EXPECT_TRUE(panel->Minimized());
    Pass();
    EXPECT_TRUE(Motor::GUI::Controls().empty());
    ASSERT_EQ(std::optional<std::string>(":)"), Client::DeveloperPanel::SettingsCellCaption());
    Client::DeveloperPanel::PressSettingsCell();
    EXPECT_FALSE(panel->Minimized());
    EXPECT_TRUE(Press(":("));
    EXPECT_TRUE(panel->Minimized());
}

TEST_F(DoodleUITest, WithoutAPlayerCaptionsAreShortAndButtonsDoNothing) {
    panel->Show();
    const auto captions = Captions();
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Gold(+ 100.0M )"), captions.end())
        << ::testing::PrintToString(captions);
    EXPECT_TRUE(Press("Gold(+ 100.0M )"));
    EXPECT_TRUE(Press("Reset"));
    EXPECT_TRUE(front->Calls().empty());
}

// Each add is skipped, unsent, when the amount held is within the amount to add of 2,147,483,647.
TEST_F(DoodleUITest, AddsStopShortOfTheThirtyTwoBitLimit) {
    auto user = Login();
    auto& inventory = user->Inventory();
    panel->Show();

    inventory.DepositGold(Max - 100'000'000, 0);
    const std::string atLimit = "Gold( 2,047,483,647+ 100.0M )";
    ASSERT_TRUE(Shows(atLimit)) << ::testing::PrintToString(Captions());
    ASSERT_TRUE(Press(atLimit));
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(Max - 100'000'000, inventory.Gold());

    inventory.PayGold(1, false, false);
    ASSERT_TRUE(Press("Gold( 2,047,483,646+ 100.0M )"));
    ASSERT_EQ(1u, front->To(Routes::Qa::AddCash).size());
    EXPECT_EQ(100'000'000, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(Max - 1, inventory.Gold());

    front->Clear();
    ASSERT_TRUE(Press("Reset"));
    EXPECT_EQ(1u, front->To(Routes::Qa::ResetCash).size());
    EXPECT_EQ(0, inventory.Gold());

    // A currency and a resource the same way.
    panel->Minimize();
    front->Clear();
    inventory.AddSubCurrency(Model::ItemCurrencyTrait::Medal, Max - 100'000'000);
    panel->Show();
    ASSERT_TRUE(Press("Medal( 2,047,483,647+ 100.0M )"));
    EXPECT_TRUE(front->Calls().empty());

    Open(Trait::Resource);
    ASSERT_TRUE(Press("Food( 0+ 10.0M )"));
    ASSERT_EQ(1u, front->To(Routes::Qa::AddResource).size());
    EXPECT_EQ(static_cast<int32_t>(Model::ResourceType::Food), front->Last().Arg<int32_t>(0));
    EXPECT_EQ(10'000'000, inventory.Resource().GetValue(Model::ResourceType::Food));
    ASSERT_TRUE(Press("Reset"));
    EXPECT_EQ(1u, front->To(Routes::Qa::ResetResource).size());
    EXPECT_EQ(0, inventory.Resource().GetValue(Model::ResourceType::Food));
}

// A quick click of the window's mouse (down and up in one frame): the window gives the left button also as a
// touch, whose end comes a frame later. The gold row adds once for it, where it added 200 M.
TEST_F(DoodleUITest, OneQuickClickAddsTheGoldOnce) {
    auto user = Login();
    panel->Show();
    const int32_t before = user->Inventory().Gold();
    Pass();
    std::optional<Motor::Vector2> at;
    for (const auto& control : Motor::GUI::Controls())
        if (control.kind == Motor::GUI::Control::Kind::Button && control.text.rfind("Gold(", 0) == 0 &&
            control.visible && !at)
            at = Motor::Vector2(control.rect.x + control.rect.width * 0.5f,
                                1920.0f - control.rect.y - control.rect.height * 0.5f);
    ASSERT_TRUE(at) << ::testing::PrintToString(Captions());
    Motor::Input::mousePosition = Motor::Vector3(at->x, at->y, 0.0f);
    Motor::Input::mouseUp[0] = true;
    Motor::Input::touches.push_back(Motor::Touch{0, *at, Motor::Vector2(), Motor::TouchPhase::Began});
    Pass();
    Motor::Input::EndFrame();
    Motor::Input::touches.back().phase = Motor::TouchPhase::Ended;
    Pass();
    Motor::Input::EndFrame();
    Pass();
    EXPECT_EQ(1u, front->To(Routes::Qa::AddCash).size());
    EXPECT_EQ(before + 100'000'000, user->Inventory().Gold());
}

// The currencies are named as a player reads them: by their item's name, or in words where the sample has
// no item for the currency; never by their enum names.
TEST_F(DoodleUITest, CurrenciesAndButtonsReadByTheirNames) {
    Login();
    panel->Add(Trait::Buff);
    std::vector<std::string> captions;
    for (const auto& page : panel->Contents())
        for (const auto& row : page->ContentItems)
            captions.push_back(row->GetActionName());
    for (const std::string& caption :
         {"Forge Dust( 0+ 100.0M )", "Medal( 0+ 100.0M )", "Bahamut ring( 0+ 100.0M )",
          "Relic of knowledge( 0+ 100.0M )", "Reset the daily quests"})
        EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end())
            << caption << " in " << ::testing::PrintToString(captions);
}

// The sample has no item for the last five currencies (Bahamut ring to the relic of knowledge): their rows
// add nothing and send nothing, as their resets do, where the add threw the inventory's ItemInvalidID
// at the player's city (an error popup and a restart per tap). A currency with its item still adds.
TEST_F(DoodleUITest, ACurrencyWithoutAnItemTakesNoAddAndThrowsNothing) {
    auto user = Login();
    panel->Show();
    MotorTest::EngineLogCapture log;
    // The rows the page shows without scrolling.
    for (const char* caption : {"Bahamut ring( 0+ 100.0M )", "Steel lock( 0+ 100.0M )",
                                "Relic of law( 0+ 100.0M )", "Relic of divinity( 0+ 100.0M )"}) {
        SCOPED_TRACE(caption);
        front->Clear();
        ASSERT_TRUE(Press(caption));
        EXPECT_TRUE(front->Calls().empty());
    }
    EXPECT_EQ(log.Count(Motor::LogType::Exception), 0)
        << ::testing::PrintToString(log.Messages(Motor::LogType::Exception));
    front->Clear();
    ASSERT_TRUE(Press("Medal( 0+ 100.0M )"));
    EXPECT_EQ(1u, front->To(Routes::Qa::AddCurrency).size());
    EXPECT_EQ(100'000'000, user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Medal));
}

TEST_F(DoodleUITest, RemoveShieldOnlyWhileAShieldRuns) {
    auto user = UserBuilder().Build();
    Login(user);
    Open(Trait::Buff);
    ASSERT_LE(user->Buff().GetShieldTime(), now);
    ASSERT_TRUE(Press("Remove Shield"));
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(0, shown.restarts);

    user->Buff().SetStartingValues();
    ASSERT_GT(user->Buff().GetShieldTime(), now);
    ASSERT_TRUE(Press("Remove Shield"));
    EXPECT_EQ(1u, front->To(Routes::Qa::RemoveShield).size());
    EXPECT_EQ(1, shown.restarts);
    EXPECT_TRUE(panel->Minimized()); // the restart releases the panel's input block first

    panel->Show();
    Open(Trait::Buff);
    ASSERT_TRUE(Press("Remove All Buffs"));
    EXPECT_EQ(1u, front->To(Routes::Qa::RemoveAllBuffs).size());
    EXPECT_EQ(2, shown.restarts);
}

TEST_F(DoodleUITest, TheCastleTakesEveryBuildingAtItsLevelOrLowerUpWithIt) {
    if (!Model::Building::GetFamily(Client::DevPanel::BuildingDoodleContent::castleID))
        GTEST_SKIP() << "the sample table has no castle of family 1100100";
    auto user = UserBuilder().Build();
    Login(user);
    // Every upgradable building of the player's city has a row; the castle is one below its last level.
    auto& city = user->City();
    int32_t castleKey = 0;
    for (const auto& [key, id] : city.Buildings()) {
        const auto row = Model::Building::Get(id);
        if (row && row->FamilyID() == Client::DevPanel::BuildingDoodleContent::castleID) castleKey = key;
    }
    ASSERT_NE(0, castleKey);
    const auto hasNext = [&city](int32_t key) {
        return Model::Building::Get(city.GetBuilding(key)->ID() + 1) != nullptr;
    };
    int32_t castleLevel = city.GetBuilding(castleKey)->Level();
    while (Model::Building::Get(city.GetBuilding(castleKey)->ID() + 2)) {
        city.Upgrade(castleKey);
        castleLevel = city.GetBuilding(castleKey)->Level();
    }
    ASSERT_TRUE(hasNext(castleKey));
    // The farm the castle's last level requires, on a free resource slot.
    city.SetSlot(FarmSlot, FarmKey);
    city.SetBuilding(FarmKey, FarmTop);
    std::vector<std::pair<int32_t, bool>>
        before; // key and whether it is raised, of every other listed building
    std::vector<int32_t> levels;
    Open(Trait::Building);
    const auto* page = dynamic_cast<const Client::DevPanel::BuildingDoodleContent*>(
        panel->Contents()[panel->TabIndex()].get());
    ASSERT_NE(nullptr, page);
    // One building already at its last level, under the castle's: it stays, and nothing is refused for it.
    int32_t topped = 0;
    for (int32_t key : page->BuildingKeys())
        if (key != castleKey && topped == 0) {
            while (hasNext(key) && city.GetBuilding(key)->Level() < castleLevel)
                city.Upgrade(key);
            if (!hasNext(key)) topped = key;
        }
    ASSERT_NE(topped, 0) << "no building of the sample city tops out under the castle";
    for (int32_t key : page->BuildingKeys())
        if (key != castleKey) {
            const int32_t level = city.GetBuilding(key)->Level();
            before.emplace_back(key, level <= castleLevel && hasNext(key));
            levels.push_back(level);
        }
    const auto castle = city.GetBuilding(castleKey);
    ASSERT_NO_THROW(ASSERT_TRUE(Press(castle->Name() + " Lv." + std::to_string(castleLevel))));
    EXPECT_EQ(castleLevel + 1, city.GetBuilding(castleKey)->Level());
    std::size_t raised = 1;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto [key, raisedToo] = before[i];
        EXPECT_EQ(levels[i] + (raisedToo ? 1 : 0), city.GetBuilding(key)->Level()) << key;
        if (raisedToo) ++raised;
    }
    EXPECT_EQ(raised, front->To(Routes::Qa::UpgradeBuilding).size());
}

TEST_F(DoodleUITest, TheAlliancePageIsTheMastersOnly) {
    auto user = Login();
    const auto join = [&](Grade grade) {
        auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                                                Localization::LanguageCode::None);
        alliance->SetID(77);
        alliance->Status().UpdateValue(Model::ModifierTrait::AllianceMemberCount, 1, 30);
        alliance->Member().AddMember(
            std::make_shared<Model::AllianceMember>(user->ID(), "me", 5, 5, 1000, grade, 0));
        if (grade == Grade::Master) FieldOf<int32_t>(alliance->Member(), "masterUserID") = user->ID();
        game->Alliance().SetAlliance(alliance);
        user->Alliance().SetAllianceID(77);
    };
    Open(Trait::Alliance);
    EXPECT_TRUE(Shows("Join or Create Alliance"));

    join(Grade::Manager);
    Open(Trait::Alliance); // selecting the tab rebuilds the rows
    EXPECT_TRUE(Shows("Access Denied. (Master only)"));

    // The master of an alliance with nothing built: one capital row of level 1, no add-on rows.
    join(Grade::Master);
    panel->Minimize();
    panel->Remove(Trait::Alliance);
    Open(Trait::Alliance);
    const auto& rows = panel->Contents()[panel->TabIndex()]->ContentItems;
    ASSERT_EQ(1u, rows.size());
    const std::string caption = Localization::Translator::Get("$$Capital Lv.{0}(Full Cost)", {FormatArg(1)});
    ASSERT_TRUE(Press(caption));
    const auto fills = front->To(Routes::Qa::AllianceFullPreparedCost);
    ASSERT_EQ(1u, fills.size());
    EXPECT_EQ(Model::AllianceBuilding::CapitalFamilyID(), fills[0].Arg<int32_t>(0));
    EXPECT_EQ(1u, panel->Contents()[panel->TabIndex()]->ContentItems.size()); // rebuilt, unchanged territory
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// The panel over a client logged in on the local game server: what its rows send reaches the server's own
// copy of the player through the server's rules, and the two copies agree afterwards.
class DoodleLoopbackTest : public LoopbackLoginFixture, protected PanelDriver {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        asTheGame = true;
        LogIn("serial-doodle");
        if (HasFatalFailure()) return;
        hub->Hooks().Restarting = [this] {
            ++restarts;
            return true;
        };
        Motor::Screen::SetResolution(1080, 1920);
        panel = DoodleUI::Create(nullptr);
    }
    void TearDown() override {
        Client::DeveloperPanel::Install({});
        LoopbackLoginFixture::TearDown();
    }
    // Each building's level by key, of one copy of the player.
    static std::map<int32_t, int32_t> Levels(Model::User& user) {
        std::map<int32_t, int32_t> levels;
        for (const auto& [key, id] : user.City().Buildings())
            levels[key] = Model::Building::GetLevel(id);
        return levels;
    }
    // The levels of the server's copy, read on its thread, where its routes change them.
    std::map<int32_t, int32_t> KeptLevels() {
        return Kept([&] { return Levels(*serverPlayer); });
    }
    int32_t CastleKey(Model::User& user) {
        for (const auto& [key, id] : user.City().Buildings())
            if (const auto row = Model::Building::Get(id);
                row && row->FamilyID() == Client::DevPanel::BuildingDoodleContent::castleID)
                return key;
        return 0;
    }

    // The panel's building raises the server has taken in so far.
    std::size_t Raises() const {
        std::size_t count = 0;
        for (const auto& request : server->Requests())
            if (request.Route == Routes::Qa::UpgradeBuilding.Name) ++count;
        return count;
    }

    int restarts = 0;
};

// The Master's "Capital Lv.1 (full cost)": the server donates the capital's whole cost by the territory's
// rule and tells the members, so the client's territory holds it and the row reads ready to build, where
// the server took the request and changed nothing.
TEST_F(DoodleLoopbackTest, TheCapitalsFullCostIsDonatedOnTheServerAndTheRowReadsReady) {
    hub->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return hub->Alliance().Joined(); }));
    Open(Trait::Alliance);
    ASSERT_TRUE(Press("Capital Lv.1 (full cost)")) << ::testing::PrintToString(Captions());
    const int32_t family = Model::AllianceBuilding::CapitalFamilyID();
    const auto capital = Model::AllianceBuilding::Get(family, 1);
    ASSERT_TRUE(capital && capital->Cost());
    ASSERT_TRUE(RunUntil([&] {
        const auto prepared = hub->Alliance().Alliance()->Territory().PreparedCosts();
        const auto* held = prepared.TryGet(family);
        return held != nullptr && *held && (*held)->Available(*capital->Cost());
    })) << "the client's territory never held the capital's cost";
    Open(Trait::Alliance);
    EXPECT_TRUE(Shows("Ready to build (Capital Lv.1)")) << ::testing::PrintToString(Captions());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(restarts, 0);
}

// The castle's button, pressed until the castle stands at its last level: each press raises it one level,
// the buildings its next level requires first, and every step is one the server's rules take, so nothing
// is refused, the client never restarts and both copies of the city agree after every press.
TEST_F(DoodleLoopbackTest, TheCastleButtonClimbsToTheLastLevelAsTheServersRulesAllow) {
    auto& client = *hub->CurrentUser();
    const int32_t castleKey = CastleKey(client);
    ASSERT_NE(castleKey, 0);
    ASSERT_EQ(Levels(client), KeptLevels()) << "the copies agree after the login";
    OnBothCopies([](Model::User& side) {
        side.City().SetSlot(FarmSlot, FarmKey);
        side.City().SetBuilding(FarmKey, FarmFirst);
    });
    Open(Trait::Building);
    int presses = 0;
    for (auto castle = client.City().GetBuilding(castleKey); castle && castle->NextBuilding();
         castle = client.City().GetBuilding(castleKey)) {
        ASSERT_LT(++presses, 10);
        const int32_t level = castle->Level();
        const std::size_t sent = Raises();
        ASSERT_NO_THROW(ASSERT_TRUE(Press(castle->Name() + " Lv." + std::to_string(level))));
        ASSERT_EQ(client.City().GetBuilding(castleKey)->Level(), level + 1) << "press " << presses;
        const auto expected = Levels(client);
        ASSERT_TRUE(RunUntil([&] { return KeptLevels() == expected; }))
            << "the server's city differs after press " << presses;
        EXPECT_GT(Raises(), sent);
    }
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(restarts, 0);
    // At its last level the button sends nothing.
    const auto castle = client.City().GetBuilding(castleKey);
    const std::size_t sent = Raises();
    ASSERT_TRUE(Press(castle->Name() + " Lv." + std::to_string(castle->Level())));
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    RunUntil([&] { return std::chrono::steady_clock::now() > settle; });
    EXPECT_EQ(Raises(), sent);
}

// Without the farm its next level requires (a fresh city has none), the castle cannot climb by the rules:
// its button sends nothing, the castle stays, and nothing is refused.
// The currency page's chip row reads the chips the player holds, the ones the card game counts (a fresh
// player of the local world starts with a few).
TEST_F(DoodleLoopbackTest, TheChipRowReadsTheChipsTheCardGameCounts) {
    const int32_t held = hub->MiniGame().Chips();
    ASSERT_GT(held, 0) << "the local world's player starts without chips";
    const auto chip = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Chip);
    ASSERT_TRUE(chip);
    std::vector<std::string> captions;
    for (const auto& page : panel->Contents())
        for (const auto& row : page->ContentItems)
            captions.push_back(row->GetActionName());
    const std::string expected = std::string(chip->Name()) + "( " + std::to_string(held) + "+ 100.0M )";
    EXPECT_NE(std::find(captions.begin(), captions.end(), expected), captions.end())
        << expected << " in " << ::testing::PrintToString(captions);
}

TEST_F(DoodleLoopbackTest, ACastleLevelWhoseRequirementCannotBeRaisedIsNotAskedFor) {
    auto& client = *hub->CurrentUser();
    const int32_t castleKey = CastleKey(client);
    ASSERT_NE(castleKey, 0);
    ASSERT_FALSE(client.City().CanRaise(castleKey));
    Open(Trait::Building);
    const auto castle = client.City().GetBuilding(castleKey);
    ASSERT_NO_THROW(ASSERT_TRUE(Press(castle->Name() + " Lv." + std::to_string(castle->Level()))));
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    RunUntil([&] { return std::chrono::steady_clock::now() > settle; });
    EXPECT_EQ(client.City().GetBuilding(castleKey)->Level(), castle->Level());
    EXPECT_EQ(Raises(), 0u);
    EXPECT_EQ(Levels(client), KeptLevels());
    // Asked all the same, the server's rules refuse the level too: its castle stays.
    Client::Controller::Wire::Send(hub->Net(), Routes::Qa::UpgradeBuilding, castleKey);
    ASSERT_TRUE(RunUntil([&] { return Raises() == 1; }));
    const auto handled = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    RunUntil([&] { return std::chrono::steady_clock::now() > handled; });
    EXPECT_EQ(Levels(client), KeptLevels());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(restarts, 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
