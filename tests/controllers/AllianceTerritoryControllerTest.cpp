// The alliance territory controller over the recording front: donations, placing, upgrading and destroying
// with their grade checks, repairs with the server's answer, the preparation points and the bank, and every
// territory notice with the scene refreshes it causes.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/WorldController.h"
#include "data/AllianceBuilding.h"
#include "data/Cost.h"
#include "data/Modifier.h"
#include "data/Resource.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/common/TrailEvent.h"
#include "model/user/GameStatistics.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/model/trail/TrailTesting.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::AllianceTerritoryController;
using Model::AllianceMemberGrade;
using Model::ModifierTrait;
using Model::ResourceType;
using Model::World::Coordinate;
using Model::World::TileDetails::ElitePlantationSummary;

// Sample families: the capital (level 1: 50,000 food and wood in 10 servings, 5 medals a donation, an hour;
// durability 100,000), an add-on, the altar (level 1 also needs one item 1600001) and the flag (the first
// costs 5,000 food and wood in 2 servings). 1700004 is the medal currency.
constexpr int32_t Capital = 5600100;
// These constants are family ids, and a building's id is its family plus its level: Capital + 1 =
// 5600101 is the capital at level 1, Capital + 2 the upgrade. The tests pass both forms to the
// controller, while the territory's own lookups here take the family.
constexpr int32_t Addon = 5600200;
constexpr int32_t Altar = 5600600;
constexpr int32_t Flag = 5600700;
constexpr int32_t AltarItem = 1600001;
constexpr int32_t Medal = 1700004;
// Shows up in the recorded scene events as "outline 7".
constexpr int32_t AllianceID = 7;

// The scene the controller reaches: the world's outline and site views and the territory screens.
class TerritoryScene : public Client::Scene,
                       public Client::Controller::IAllianceTerritoryHandler,
                       public Client::Controller::IAllinaceTerritoryUIHandler {
public:
    // The handlers append one string per call to a shared list, so a test can compare both which
    // refreshes came and in what order.
    void RefreshAllianceTerritory(int32_t allianceID) override {
        events.push_back("outline " + std::to_string(allianceID));
    }
    // Notes whether the site is still in the territory at the moment of the call. That proves the
    // order: the scene has to hear of the destruction while it can still look the site up.
    void DestroyAlliaceBuilding(int32_t siteKey) override {
        events.push_back("destroy " + std::to_string(siteKey) +
                         (siteStillThere(siteKey) ? " (present)" : ""));
    }
    void RefershAllianceTerritoryUI() override { events.push_back("screens"); }
    std::vector<std::string> events;
    // Must be set before a destroy notice arrives, since calling an empty std::function throws;
    // SetUp does it.
    std::function<bool(int32_t)> siteStillThere;
};

// Logs in a user who is Master of an alliance and holds ample stock, and puts a recording scene in
// front of the controller. Tests then lower the grade or drain the stock to reach the rule they
// are after.
class AllianceTerritoryTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Rows for the two bank limits that AllowBank later sets on the alliance's status.
        tables.Extend<Model::Modifier>(
            "Modifier", {ModifierRow(ModifierTrait::CapacityAllianceBankValue, Model::CalculateUnit::Value),
                         ModifierRow(ModifierTrait::CapacityDailyDepositValue, Model::CalculateUnit::Value)});
        user = Login();
        Inv().IncreaseResource(Model::Resource(100'000, 100'000, 100'000, 100'000));
        Inv().DepositGold(10'000, 0);
        Inv().AddItem(AltarItem, 3);
        alliance = std::make_shared<Model::Alliance>();
        alliance->SetID(AllianceID);
        // The member has to exist before SetGrade, which looks it up by the user's id and uses the
        // result without a check.
        alliance->Member().AddMember(*user);
        SetGrade(AllianceMemberGrade::Master);
        alliance->Setup();
        // Both links are needed: the controller finds the alliance here, and the user's component
        // carries its id.
        game->Alliance().SetAlliance(alliance);
        user->Alliance().SetAllianceID(AllianceID);

        scene = Motor::GameObject::Create("TerritoryScene")->AddComponent<TerritoryScene>();
        scene->ReadyToHandler = true;
        // Looks at the territory when called, not now, so it reports the state in the middle of a
        // notice.
        scene->siteStillThere = [this](int32_t key) { return Territory().Sites().ContainsKey(key); };
        Client::SceneManager::Instance()->SetCurrentScene(scene);
    }
    // The scene is unhooked first because its callback reaches into the alliance, which is
    // released further down.
    void TearDown() override {
        Client::SceneManager::Instance()->SetCurrentScene(nullptr);
        game->Alliance().SetAlliance(nullptr);
        alliance.reset();
        user.reset();
        ControllerTest::TearDown();
    }

    AllianceTerritoryController& Controller() { return game->AllianceTerritory(); }
    Model::AllianceComponents::AllianceTerritoryComponent& Territory() { return alliance->Territory(); }
    Model::UserComponents::UserInventoryComponent& Inv() { return user->Inventory(); }
    void SetGrade(AllianceMemberGrade grade) { alliance->Member().Get(user->ID())->SetGrade(grade); }
    // A cost without a resource part counts as 0, so callers need not tell an untouched family
    // from one that needs no resources.
    int32_t Prepared(int32_t family, ResourceType type) {
        const auto cost = Territory().GetCurrentCost(family);
        return cost->Resource() ? cost->Resource()->GetValue(type) : 0;
    }
    // Marks the whole cost of the family's next building as prepared, without donations, points or
    // medals. The target moves with the level: after a finished level 1 it covers level 2.
    void PayInFull(int32_t family) {
        const auto building = Territory().GetConstructionTargetBuilding(family);
        Territory().FullPreparedCost(family, *Territory().GetNecessaryCost(*building));
    }
    // A placed capital at (50, 50) with its marker tile on the map; its site key.
    int32_t PlacedCapital(bool finished) {
        // The cost has to be covered before the site can be placed, so this order is fixed.
        PayInFull(Capital);
        const int32_t key = Territory().Locate(Capital, Coordinate(50, 50), now);
        // Left out, the construction keeps running, which is the state in which donations to the
        // family are refused.
        if (finished) Territory().Finish(key);
        // Locating in the model does not draw the map, so the marker tile is set by hand with the
        // same key.
        game->World().Map().Set(Coordinate(50, 50), Model::World::Tile::CreateTerritoryMarker(
                                                        Coordinate(50, 50), *alliance, key));
        return key;
    }
    // Both limits are measured in resource weight, not in pieces; callers convert with
    // TotalWeight().
    void AllowBank(int32_t daily, int32_t capacity) {
        alliance->Status().UpdateValue(ModifierTrait::CapacityDailyDepositValue, 1, daily);
        alliance->Status().UpdateValue(ModifierTrait::CapacityAllianceBankValue, 1, capacity);
    }

    // What a refused action must leave alone.
    struct Snapshot {
        // Equality is defaulted, so a field added here joins the comparison by itself. Prepared
        // food covers the capital alone, and durability is not included, so tests that care about
        // it check it separately.
        int32_t food, gold, points, medals, altarItems, preparedFood, savedFood, sites;
        int64_t donations;
        ResourceType capitalRepair;
        bool operator==(const Snapshot&) const = default;
    };
    // The values are matched to the fields by position. Most share one type, so two swapped
    // entries would still compile; keep the order of the struct.
    Snapshot Take() {
        return {Inv().Resource().food,
                Inv().Gold(),
                user->Alliance().PreparationPoint(),
                Inv().GetItemCount(Medal),
                Inv().GetItemCount(AltarItem),
                Prepared(Capital, ResourceType::Food),
                user->Alliance().SavingResource().food,
                Territory().Sites().Count(),
                user->Statistics().Get(Model::GameStatistics::DonateAllianceBuilding),
                user->Alliance().CapitalRepairCostType()};
    }

    // Declared before the user and the alliance, so the tables are destroyed after them.
    ScopedTables tables;
    std::shared_ptr<Model::User> user;
    std::shared_ptr<Model::Alliance> alliance;
    TerritoryScene* scene = nullptr;
};

// Runs each refused action between two snapshots and expects the right code, no request and no
// change. An action that alters the stock to provoke its refusal puts it back itself, so that the
// snapshots can match and the next case starts from the same state.
TEST_F(AllianceTerritoryTest, RefusedActionsSendNothingAndChangeNothing) {
    const int32_t capital = PlacedCapital(true);
    // Leaves the capital damaged, so that a repair is refused for the kind of resource and not for
    // full durability.
    Territory().UpdateDurability(capital, 500);
    // The two repairs want different kinds, so offering wood to the capital and food to the flags
    // is wrong in both cases. The codes differ too: the capital answers with an invalid trait, the
    // flags with an insufficient resource.
    user->Alliance().SetCapitalRepairCostType(ResourceType::Food);
    user->Alliance().SetFlagRepairCostType(ResourceType::Wood);
    // The daily limit lies below the bank's room, so a deposit just past it meets the daily rule
    // first.
    AllowBank(5'000, 8'000);
    // Turns the weight limit into an amount of food. With a weight of 3, for example, 5,000 / 3 +
    // 1 = 1,667 food weighs 5,001, the first amount past the limit.
    const int32_t foodWeight = Model::Resource(1, 0, 0, 0).TotalWeight();
    int refreshes = 0;
    auto refresh = [&] { ++refreshes; };
    struct Case {
        ExceptionCode code;
        AllianceMemberGrade grade;
        std::function<void()> action;
        int refreshes; // calls of the screen's refresh before the refusal
        const char* what;
    };
    const Case cases[] = {
        {ExceptionCode::AllianceAccessDenied, AllianceMemberGrade::Manager,
         [&] { Controller().Locate(Capital, Coordinate(80, 80), nullptr); }, 0,
         "a Manager places no capital"},
        {ExceptionCode::AllianceAccessDenied, AllianceMemberGrade::Manager,
         [&] { Controller().Upgrade(Capital); }, 0, "a Manager upgrades no capital"},
        {ExceptionCode::AllianceAccessDenied, AllianceMemberGrade::Elder,
         [&] { Controller().Upgrade(Addon); }, 0, "an Elder upgrades no add-on"},
        {ExceptionCode::AllianceAccessDenied, AllianceMemberGrade::Manager,
         [&] { Controller().Destroy(capital, {}); }, 0, "a Manager destroys no capital"},
        {ExceptionCode::AllianceBuildingInvalidKey, AllianceMemberGrade::Master,
         [&] { Controller().Destroy(99, {}); }, 0, "an unknown site"},
        // The capital is finished: its family's level 2 is next, with nothing prepared. Flags are in reach.
        {ExceptionCode::AllianceBuildingResourceFull, AllianceMemberGrade::Intern,
         [&] { Controller().Prepare(Flag + 1, ResourceType::Iron, refresh); }, 1,
         "iron is not in the flag's cost"},
        {ExceptionCode::AllianceBuildingResourceFull, AllianceMemberGrade::Intern,
         [&] { Controller().Prepare(Flag + 1, AltarItem, refresh); }, 1, "an item the flag does not need"},
        {ExceptionCode::GeneralInsufficientItem, AllianceMemberGrade::Intern,
         [&] {
             // Takes the whole stock of 3, so the missing item is the cause of the refusal. The
             // handler gives them back and rethrows, which lets CodeOf still see the code.
             Inv().RemoveItem(AltarItem, 3);
             try {
                 Controller().Prepare(Altar + 1, AltarItem, refresh);
             } catch (...) {
                 Inv().AddItem(AltarItem, 3);
                 throw;
             }
         },
         0, "an item the player does not hold"},
        {ExceptionCode::AllianceBuildingInvalidResourceTrait, AllianceMemberGrade::Intern,
         [&] { Controller().RepairCapital(capital, ResourceType::Wood, 10, {}); }, 0,
         "the capital wants food"},
        {ExceptionCode::GeneralInsufficientResource, AllianceMemberGrade::Intern,
         [&] { Controller().RepairFlag(capital, ResourceType::Food, 10, {}); }, 0, "the flags want wood"},
        {ExceptionCode::AllianceBuildingDailyDepositResourceFull, AllianceMemberGrade::Intern,
         [&] { Controller().DepositResourceToBank(Model::Resource(5'000 / foodWeight + 1, 0, 0, 0)); }, 0,
         "past today's limit"},
        {ExceptionCode::AllianceBuildingInsufficientSavingResource, AllianceMemberGrade::Intern,
         [&] { Controller().WithdrawResourceToBank(Model::Resource(1, 0, 0, 0)); }, 0, "nothing saved"},
        {ExceptionCode::GeneralInsufficientResource, AllianceMemberGrade::Intern,
         [&] {
             // Within today's limit and the bank's room, but more than the stock holds.
             const int32_t food = Inv().Resource().food;
             Inv().Resource().food = 1;
             try {
                 Controller().DepositResourceToBank(Model::Resource(2, 0, 0, 0));
             } catch (...) {
                 Inv().Resource().food = food;
                 throw;
             }
             // Reached when nothing was thrown: the case then fails on its code, but the stock is
             // right again for the cases after it.
             Inv().Resource().food = food;
         },
         0, "a deposit the stock does not cover"},
        {ExceptionCode::GeneralInsufficientResource, AllianceMemberGrade::Intern,
         [&] {
             // Saved, but the stock cannot take it back.
             const int32_t food = Inv().Resource().food, saved = user->Alliance().SavingResource().food;
             // At the top of the int32 range even one more food would overflow, so taking back 5
             // has to be refused.
             Inv().Resource().food = INT32_MAX;
             // Covers the withdrawal exactly; without it the case would end at the rule for too
             // little saved.
             user->Alliance().SavingResource().food = 5;
             const auto restore = [&] {
                 Inv().Resource().food = food;
                 user->Alliance().SavingResource().food = saved;
             };
             try {
                 Controller().WithdrawResourceToBank(Model::Resource(5, 0, 0, 0));
             } catch (...) {
                 restore();
                 throw;
             }
             restore();
         },
         0, "a withdrawal past the stock's bound"},
    };
    for (const auto& c : cases) {
        // The grade is set before the snapshot and the front is cleared after it, so that nothing
        // but the action itself can show up in the checks.
        SetGrade(c.grade);
        refreshes = 0;
        const auto before = Take();
        front->Clear();
        EXPECT_EQ(c.code, CodeOf(c.action)) << c.what;
        EXPECT_TRUE(front->Calls().empty()) << c.what;
        EXPECT_TRUE(before == Take()) << c.what;
        EXPECT_EQ(c.refreshes, refreshes) << c.what;
    }
    // The refused Destroy calls must stop before the confirmation popup, not after it.
    EXPECT_TRUE(shown.popups.empty());

    // Outside an alliance every grade check fails as a non-member.
    game->Alliance().SetAlliance(nullptr);
    // The alliance object still exists; detaching it from the controller is enough to make the
    // player a non-member.
    EXPECT_EQ(ExceptionCode::AllianceNotMember,
              CodeOf([&] { Controller().Prepare(Flag + 1, ResourceType::Food, {}); }));
    EXPECT_EQ(ExceptionCode::AllianceNotMember, CodeOf([&] { Controller().Upgrade(Addon); }));
}

TEST_F(AllianceTerritoryTest, DonationsGiveAServingOrTheRestAndSendIt) {
    // Intern is enough to donate; the grade rules of this suite concern placing, upgrading and
    // destroying.
    SetGrade(AllianceMemberGrade::Intern);
    int refreshes = 0;
    auto refresh = [&] { ++refreshes; };
    const struct {
        int32_t preparedBefore;
        int32_t sent;
        const char* what;
    } cases[] = {
        {0, 5'000, "one serving of 50,000 in 10"},
        {47'000, 3'000, "only what is still missing"},
    };
    for (const auto& c : cases) {
        // Sets the prepared amount directly, overwriting the 5,000 that the first case left
        // behind.
        Territory().GetCurrentCost(Capital)->Resource()->SetFood(c.preparedBefore);
        const auto before = Take();
        front->Clear();
        Controller().Prepare(Capital + 1, ResourceType::Food, refresh);
        ASSERT_EQ(1u, front->Calls().size()) << c.what;
        const auto& call = front->Last();
        EXPECT_EQ(Routes::Territory::PrepareResource.Name, call.route);
        EXPECT_EQ(Capital + 1, call.Arg<int32_t>(0));
        EXPECT_EQ(static_cast<int32_t>(ResourceType::Food), call.Arg<int32_t>(1));
        EXPECT_EQ(c.sent, call.Arg<int32_t>(2)) << c.what;
        // A donation has four effects beyond the request: the stock pays, a point is used, medals
        // are earned and the statistic counts one. The 3,000 of the second case earns the same 5
        // medals as a full serving.
        const auto after = Take();
        EXPECT_EQ(before.food - c.sent, after.food) << c.what;
        EXPECT_EQ(before.points - 1, after.points) << c.what;
        EXPECT_EQ(before.medals + 5, after.medals) << c.what;
        EXPECT_EQ(before.donations + 1, after.donations) << c.what;
        EXPECT_EQ(c.preparedBefore + c.sent, after.preparedFood) << c.what;
    }
    EXPECT_EQ(2, refreshes);
    // Full now: the screen is refreshed and the donation refused.
    front->Clear();
    // 47,000 + 3,000 = 50,000 covers the row. The refresh still runs before the refusal, so the
    // third call of the counter comes from a donation that failed.
    EXPECT_EQ(ExceptionCode::AllianceBuildingResourceFull,
              CodeOf([&] { Controller().Prepare(Capital + 1, ResourceType::Food, refresh); }));
    EXPECT_EQ(3, refreshes);
    EXPECT_TRUE(front->Calls().empty());

    // An item the altar's cost lists: one given, then the cost is covered.
    Controller().Prepare(Altar + 1, AltarItem, refresh);
    EXPECT_EQ(Routes::Territory::PrepareItem.Name, front->Last().route);
    EXPECT_EQ(AltarItem, front->Last().Arg<int32_t>(1));
    EXPECT_EQ(2, Inv().GetItemCount(AltarItem));
    EXPECT_EQ(1, *Territory().GetCurrentCost(Altar)->Items().TryGet(AltarItem));
    // Two items are still in stock, so this is refused because the cost asks for one, not for lack
    // of items.
    EXPECT_EQ(ExceptionCode::AllianceBuildingResourceFull,
              CodeOf([&] { Controller().Prepare(Altar + 1, AltarItem, refresh); }));
}

TEST_F(AllianceTerritoryTest, ADonationTheTerritoryRefusesSpendsNothing) {
    // A donation to a family under construction, and one the player cannot pay.
    PlacedCapital(false);
    SetGrade(AllianceMemberGrade::Intern);
    const struct {
        ExceptionCode code;
        std::function<void()> action;
        const char* what;
    } cases[] = {
        {ExceptionCode::AllianceBuildingAlreadyConstructing,
         [&] { Controller().Prepare(Capital + 1, ResourceType::Food, {}); }, "the capital's queue runs"},
        {ExceptionCode::GeneralInsufficientResource,
         [&] {
             // Empties the stock after the snapshot was taken. The snapshots therefore differ in
             // food, which is why this test compares single fields and not the whole.
             Inv().Resource().Clear();
             Controller().Prepare(Flag + 1, ResourceType::Food, {});
         },
         "no food in stock"},
    };
    for (const auto& c : cases) {
        const auto before = Take();
        front->Clear();
        EXPECT_EQ(c.code, CodeOf(c.action)) << c.what;
        EXPECT_TRUE(front->Calls().empty()) << c.what;
        // Point, medal and statistic belong to an accepted donation, so a refusal that comes late
        // must not have booked them already.
        const auto after = Take();
        EXPECT_EQ(before.points, after.points) << c.what;
        EXPECT_EQ(before.medals, after.medals) << c.what;
        EXPECT_EQ(before.donations, after.donations) << c.what;
        EXPECT_EQ(0, Prepared(Flag, ResourceType::Food)) << c.what;
        EXPECT_EQ(0, Prepared(Capital, ResourceType::Food)) << c.what;
    }
}

TEST_F(AllianceTerritoryTest, PlacingUpgradingAndDestroyingWaitForTheServer) {
    // A Manager may place a flag; the reply reaches the caller, the placement comes as the notice.
    SetGrade(AllianceMemberGrade::Manager);
    // Collects the replies instead of setting a flag, so a callback that ran twice would show.
    std::vector<bool> replies;
    Controller().Locate(Flag + 1, Coordinate(60, 50), [&](bool placed) { replies.push_back(placed); });
    // Copied, because the reply is sent for this very call after the checks.
    const auto call = front->Last();
    EXPECT_EQ(Routes::Territory::Locate.Name, call.route);
    EXPECT_EQ(Flag + 1, call.Arg<int32_t>(0));
    EXPECT_EQ(Coordinate(60, 50), call.Arg<Coordinate>(1));
    front->Reply(call, std::any(true));
    Frame();
    EXPECT_EQ(std::vector<bool>{true}, replies);
    // A positive reply places nothing by itself: the site appears with the locate notice, which
    // this test does not send.
    EXPECT_EQ(0, Territory().Sites().Count());

    Controller().Upgrade(Addon + 1);
    EXPECT_EQ(Routes::Territory::Upgrade.Name, front->Last().route);
    EXPECT_EQ(Addon + 1, front->Last().Arg<int32_t>(0));
    // The level does not rise on sending either, and no reply was given.
    EXPECT_EQ(0, Territory().GetLevel(Addon));

    // Destroying asks first; only the confirmation sends.
    SetGrade(AllianceMemberGrade::Master);
    const int32_t capital = PlacedCapital(true);
    int updates = 0;
    // Drops the placing and upgrading requests, so the empty front below speaks for Destroy alone.
    front->Clear();
    Controller().Destroy(capital, [&] { ++updates; });
    ASSERT_EQ(std::vector<std::string>{"AllianceBuildingDestroy"}, shown.popups);
    EXPECT_TRUE(front->Calls().empty());
    // Presses the popup's OK. The request leaves and the update callback runs here, before any
    // answer from the server.
    shown.popupOks.back()();
    EXPECT_EQ(Routes::Territory::Destroy.Name, front->Last().route);
    EXPECT_EQ(capital, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(1, updates);
    // The site stays in the territory until the destroy notice comes.
    EXPECT_TRUE(Territory().Sites().ContainsKey(capital));
}

TEST_F(AllianceTerritoryTest, NoticesChangeTheTerritoryAndRefreshTheScenes) {
    // Locating by notice needs the cost covered, just as a direct placement does.
    PayInFull(Capital);
    game->World().Map().Set(Coordinate(50, 50), nullptr);
    std::vector<Coordinate> tileUpdates;
    game->Presenter().UpdateAfterTileChanged = [&](Coordinate c, const auto&) { tileUpdates.push_back(c); };
    // Kept as the start time from which the expected end times below are counted.
    const DateTime placed = now;
    const Model::World::Coordinate at(50, 50);
    struct Step {
        // One notice with its arguments, the exact scene events it must cause in order, and a
        // check of the model. An empty event list means the scene must not be touched at all.
        const char* notice;
        std::vector<std::any> values;
        std::vector<std::string> events;
        std::function<void()> check;
    };
    // The steps form one story and depend on their order: the site placed first is shortened,
    // completed, damaged, upgraded and destroyed under key 1. A check may also prepare the next
    // step, as the first one does with the marker tile.
    const Step steps[] = {
        {"Territory/Locate",
         {std::any(Capital + 1), std::any(at), std::any(placed)},
         {"outline 7", "screens"},
         [&] {
             EXPECT_EQ(1, Territory().CapitalSiteKey());
             // Level 1 takes an hour, so the end is the notice's start time plus 3,600 seconds.
             EXPECT_EQ(placed.AddSeconds(3600), Territory().MetroConstruction()->EndTime());
             // The marker the world sync puts on the map for the new site.
             game->World().Map().Set(at, Model::World::Tile::CreateTerritoryMarker(at, *alliance, 1));
         }},
        {"Territory/ShortenContruction",
         {std::any(Capital), std::any(600)},
         {"screens"},
         [&] {
             // 3,600 less the 600 from the notice leaves 3,000 seconds. The marker on the map must
             // show the same end time, and its tile is reported as changed once.
             EXPECT_EQ(placed.AddSeconds(3000), Territory().MetroConstruction()->EndTime());
             EXPECT_EQ(placed.AddSeconds(3000), game->World().Map()[at]->Territory()->BuildCompleteTime());
             EXPECT_EQ(std::vector<Coordinate>{at}, tileUpdates);
         }},
        {"Territory/Complete",
         {std::any(1)},
         {"screens"},
         [&] {
             EXPECT_TRUE(Territory().CapitalFinishedConstruction());
             EXPECT_FALSE(Territory().MetroConstruction());
         }},
        {"Territory/UpdateDurability",
         {std::any(1), std::any(400)},
         {"screens"},
         [&] { EXPECT_EQ(400, Territory().CapitalSite()->Durability()); }},
        {"Territory/PrepareResource",
         {std::any(Flag + 1), std::any(static_cast<int32_t>(ResourceType::Food)), std::any(2'500)},
         {},
         [&] { EXPECT_EQ(2'500, Prepared(Flag, ResourceType::Food)); }},
        {"Territory/PrepareItem",
         {std::any(Altar + 1), std::any(AltarItem)},
         {},
         [&] { EXPECT_EQ(1, *Territory().GetCurrentCost(Altar)->Items().TryGet(AltarItem)); }},
        {"Territory/Upgrade",
         {std::any(Capital + 2), std::any(placed)},
         {"screens"},
         [&] { EXPECT_EQ(Capital + 2, Territory().MetroConstruction()->TargetID()); }},
        {"Territory/Destroy",
         {std::any(1)},
         {"destroy 1 (present)", "screens"},
         [&] { EXPECT_EQ(0, Territory().Sites().Count()); }},
    };
    for (const auto& step : steps) {
        // The cost of level 2 can be paid only now: before the loop the family's target was still
        // level 1, and the locate step used up that payment.
        if (std::string(step.notice) == "Territory/Upgrade") PayInFull(Capital);
        // Removes the events of the step before, since the comparison is for the whole list.
        scene->events.clear();
        front->Notice(step.notice, step.values);
        Frame();
        EXPECT_EQ(step.events, scene->events) << step.notice;
        step.check();
    }

    // Elite sites: the list is replaced, an update replaces its own entry.
    const ElitePlantationSummary first(0, Coordinate(10, 10), nullptr),
        second(0, Coordinate(20, 20), nullptr);
    front->Notice(Notices::Territory::RefreshElitePlantation,
                  AllianceTerritoryController::ElitePlantations{first, second});
    Frame();
    ASSERT_EQ(2, Territory().ElitePlantations().Count());
    // The entry is found by its coordinate (20, 20), where the family changes from 0 to 5. The
    // count stays at 2 and the entry keeps its place at index 1.
    front->Notice(Notices::Territory::UpdateElitePlantation,
                  ElitePlantationSummary(5, Coordinate(20, 20), nullptr));
    Frame();
    ASSERT_EQ(2, Territory().ElitePlantations().Count());
    EXPECT_EQ(5, Territory().ElitePlantations()[1].TileFamilyID());

    // A shortening without a construction is the model's refusal; outside an alliance notices do nothing.
    EXPECT_EQ(ExceptionCode::AllianceBuildingQueueAlreadyDone,
              CodeOf([&] { Controller().ProcessShorten(Flag, 60); }));
    // With the alliance gone, the shortening that was refused just above must return quietly and
    // leave the scene alone.
    game->Alliance().SetAlliance(nullptr);
    scene->events.clear();
    Controller().ProcessUpdateDurability(1, 10);
    Controller().ProcessShorten(Flag, 60);
    EXPECT_TRUE(scene->events.empty());
}

TEST_F(AllianceTerritoryTest, RepairsApplyTheServersAnswer) {
    const int32_t capital = PlacedCapital(true);
    Territory().UpdateDurability(capital, 500);
    user->Alliance().SetCapitalRepairCostType(ResourceType::Food);
    // Asks the model for the amount, so the test does not depend on the sample data's numbers.
    const int32_t amount =
        Territory().GetNecessaryRepairAmount(*Territory().CapitalSite(), ResourceType::Food);
    // An amount of 0 would end in the toast below instead of a request, and the rest of the test
    // would check nothing.
    ASSERT_GT(amount, 0);
    int completions = 0;
    auto complete = [&] { ++completions; };

    // Too little shows a toast and sends nothing.
    Controller().RepairCapital(capital, ResourceType::Food, 0, complete);
    EXPECT_TRUE(front->Calls().empty());
    ASSERT_EQ(1u, shown.toasts.size());
    EXPECT_EQ(Model::ToastTrait::NoResource, shown.toasts.back().first);

    // Replies that change nothing: an "ex" answer and an invalid next kind.
    const auto before = Take();
    // Both failing replies must leave the player as before, so the payment depends on what the
    // server answers and not on the sending alone.
    for (bool error : {true, false}) {
        Controller().RepairCapital(capital, ResourceType::Food, amount, complete);
        // A copy is kept for the reply, which has to go to this request.
        const auto call = front->Last();
        EXPECT_EQ(Routes::Territory::Repair.Name, call.route);
        EXPECT_EQ(capital, call.Arg<int32_t>(0));
        EXPECT_EQ(static_cast<int32_t>(ResourceType::Food), call.Arg<int32_t>(1));
        EXPECT_EQ(amount, call.Arg<int32_t>(2));
        if (error)
            front->ReplyError(call, ExceptionCode::AllianceBuildingDurabilityFull);
        else
            front->Reply(call, std::any(static_cast<int32_t>(ResourceType::Invalid)));
        Frame();
        EXPECT_TRUE(before == Take()) << error;
        // Durability is not part of the snapshot, so it is checked on its own.
        EXPECT_EQ(500, Territory().CapitalSite()->Durability());
    }
    EXPECT_EQ(0, completions);

    // Accepted: the next repair wants wood, a point of durability, the food paid, medals and the toast.
    Controller().RepairCapital(capital, ResourceType::Food, amount, complete);
    // The reply carries the resource the next repair will want; a valid kind is what marks the
    // repair as accepted.
    front->Reply(front->Last(), std::any(static_cast<int32_t>(ResourceType::Wood)));
    Frame();
    EXPECT_EQ(1, completions);
    EXPECT_EQ(ResourceType::Wood, user->Alliance().CapitalRepairCostType());
    // One accepted repair adds one point, 500 + 1, whatever amount was paid.
    EXPECT_EQ(501, Territory().CapitalSite()->Durability());
    EXPECT_EQ(before.food - amount, Inv().Resource().food);
    EXPECT_EQ(before.medals + 5, Inv().GetItemCount(Medal));
    EXPECT_EQ(Model::ToastTrait::AllianceRepairContributed, shown.toasts.back().first);
}

// Donations and the bank move resources and items only: gold is untouched and the game log records no
// gold spent; the point refill is the one step that spends gold, and it is logged as such.
TEST_F(AllianceTerritoryTest, DonationsSpendNoGoldAndOnlyTheRefillIsLoggedAsGoldSpent) {
    using E = Model::TrailEvent;
    SetGrade(AllianceMemberGrade::Intern);
    // Wide limits keep the deposit below from being refused, since this test is about what gets
    // logged.
    AllowBank(1'000'000, 1'000'000);
    Inv().DepositGold(300, 300);
    // Counts both kinds of gold event, so gold spent under either name is noticed. An event adds
    // at most 1.
    const auto goldSpent = [](const CollectingTrail& trail) {
        int spent = 0;
        for (E event : trail.Events())
            spent += event == E::User_CashMoneyUse || event == E::User_CashPrimiumMoneyUse;
        return spent;
    };
    {
        // The inner block ends this trail before the next begins, so the refill's gold cannot be
        // counted with the donations.
        CollectingTrail trail(E::AllianceBuildingDonate, user.get());
        const int32_t gold = Inv().Gold();
        Controller().Prepare(Capital + 1, ResourceType::Food, nullptr);
        Controller().Prepare(Altar + 1, AltarItem, nullptr);
        Controller().DepositResourceToBank(Model::Resource(1'000, 0, 0, 0));
        EXPECT_EQ(gold, Inv().Gold());
        EXPECT_EQ(goldSpent(trail), 0);
        // Guards the zero above: a trail that recorded nothing would pass that check without
        // proving anything.
        EXPECT_FALSE(trail.Events().empty()) << "the donations themselves are logged";
    }
    // The two donations each used a point, so points are missing here and the refill is not
    // refused as full.
    CollectingTrail trail(E::AllianceBuildingPointRecharge, user.get());
    Controller().RechargePreparationPoint();
    EXPECT_GE(goldSpent(trail), 1);
}

TEST_F(AllianceTerritoryTest, PointsAndTheBankChangeAtOnce) {
    // The recharge buys the missing points at 50 gold each.
    const int32_t max = Model::UserComponents::UserAllianceComponent::MaxPreparationPoint();
    // Four points are missing, so the price is 4 * 50 = 200 gold.
    user->Alliance().SetPreparationPoint(max - 4);
    const int32_t gold = Inv().Gold();
    Controller().RechargePreparationPoint();
    EXPECT_EQ(Routes::Territory::RechargePreparationPoint.Name, front->Last().route);
    EXPECT_EQ(max, user->Alliance().PreparationPoint());
    EXPECT_EQ(gold - 200, Inv().Gold());
    // No reply has been given, so points, gold and the refresh all come with the sending itself.
    EXPECT_EQ(std::vector<std::string>{"screens"}, scene->events);
    EXPECT_EQ(ExceptionCode::AllianceTerritoryPointFull,
              CodeOf([&] { Controller().RechargePreparationPoint(); }));

    // Deposits within today's limit and the bank's room; one past the room is refused though today allows it.
    const int32_t weight = Model::Resource(1'000, 0, 0, 0).TotalWeight();
    // Room for 3,000 food a day and 2,000 in the bank, written in weight. The bank is the tighter
    // limit, the reverse of the refusal test.
    AllowBank(3 * weight, 2 * weight);
    const int32_t food = Inv().Resource().food;
    Controller().DepositResourceToBank(Model::Resource(1'000, 0, 0, 0));
    EXPECT_EQ(Routes::Territory::DepositResourceToBank.Name, front->Last().route);
    EXPECT_EQ(1'000, front->Last().Arg<std::shared_ptr<Model::Resource>>(0)->Food());
    EXPECT_EQ(food - 1'000, Inv().Resource().food);
    EXPECT_EQ(1'000, user->Alliance().SavingResource().food);
    // The day's total is kept in weight, while the saved amount above counts food.
    EXPECT_EQ(weight, user->Alliance().DailyDepositAmount());
    Controller().WithdrawResourceToBank(Model::Resource(400, 0, 0, 0));
    EXPECT_EQ(Routes::Territory::WithdrawResourceToBank.Name, front->Last().route);
    // 1,000 - 400 = 600 stay saved, and the stock is down by the same 600.
    EXPECT_EQ(600, user->Alliance().SavingResource().food);
    EXPECT_EQ(food - 600, Inv().Resource().food);
    front->Clear();
    // 600 saved + 1,500 = 2,100 is past the room of 2,000, while the day's 1,000 + 1,500 = 2,500
    // is still under 3,000. The bank's room is thus the one rule that can refuse it.
    EXPECT_EQ(ExceptionCode::AllianceBuildingDepositResourceFull,
              CodeOf([&] { Controller().DepositResourceToBank(Model::Resource(1'500, 0, 0, 0)); }));
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(600, user->Alliance().SavingResource().food);
}

// A donation costs one point: with none left it is refused before anything changes; a donation answers what
// it gave (only the remainder when others nearly filled the row); a recharge's own rule refuses before the
// request leaves.
TEST_F(AllianceTerritoryTest, DonationsNeedAPointAndAnswerTheGiftRechargesCheckBeforeSending) {
    auto& member = user->Alliance();
    // Food and items are in stock, so the lack of points is what refuses both donations.
    member.SetPreparationPoint(0);
    const auto food = Inv().Resource().food;
    const auto items = Inv().GetItemCount(AltarItem);
    ExpectRefusedUnsent(
        ExceptionCode::AllianceTerritoryInsufficientPoint,
        [&] { Controller().Prepare(Capital + 1, ResourceType::Food, nullptr); }, "resource");
    ExpectRefusedUnsent(
        ExceptionCode::AllianceTerritoryInsufficientPoint,
        [&] { Controller().Prepare(Altar + 1, AltarItem, nullptr); }, "item");
    EXPECT_EQ(0, member.PreparationPoint());
    EXPECT_EQ(food, Inv().Resource().food);
    EXPECT_EQ(items, Inv().GetItemCount(AltarItem));
    // The stock was checked above; this makes sure the territory was not credited either.
    EXPECT_EQ(0, Prepared(Capital, ResourceType::Food));

    // Enough for the two donations below, which take a point each.
    member.SetPreparationPoint(5);
    // 50,000 food in 10 servings with 47,000 given: the donation is the 3,000 still missing.
    Territory().GetCurrentCost(Capital)->Resource()->SetFood(47'000);
    // The return value is the amount given, which a caller cannot assume to be a full serving of
    // 5,000.
    EXPECT_EQ(3'000, Controller().Prepare(Capital + 1, ResourceType::Food, nullptr));
    EXPECT_EQ(1, Controller().Prepare(Altar + 1, AltarItem, nullptr));

    const int32_t max = Model::UserComponents::UserAllianceComponent::MaxPreparationPoint();
    member.SetPreparationPoint(max);
    ExpectRefusedUnsent(
        ExceptionCode::AllianceTerritoryPointFull, [&] { Controller().RechargePreparationPoint(); },
        "full points");
    // With no points left the refill cannot be refused as full, so the empty purse on the next
    // line decides.
    member.SetPreparationPoint(0);
    Inv().PayGold(Inv().Gold(), false, true);
    ExpectRefusedUnsent(
        ExceptionCode::GeneralInsufficientCash, [&] { Controller().RechargePreparationPoint(); },
        "gold short");
    // The refused refill must not have granted points before it found the gold missing.
    EXPECT_EQ(0, member.PreparationPoint());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
