// The construction controller over the recording front: new buildings, upgrades, demolitions, their
// cancelling, finishing and completion, instant building for gold, collection with the throne's tax, the
// server's questions, and the refusals that leave the city as it was.

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "controllers/ConstructionController.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/Cost.h"
#include "data/DataLoader.h"
#include "data/Mission.h"
#include "data/PushNotification.h"
#include "data/Resource.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/user/CityQueue.h"
#include "model/user/MissionStatus.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMissionComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserSkinComponent.h"
#include "model/world/Throne.h"
#include "platform/LocalPushNotificationManager.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::LocalPushNotificationManager;
using Client::Controller::ConstructionController;
using Model::CityQueue;

// Sample city: default slots 1 (castle 1100100), 2 (academy 1101300, level 2 needs castle 2), 3 (1110100),
// 5 (watchtower 1010400, two levels); city slot 11 (1101100, needs castle 2); resource slots 21 and 22 (farm
// 1120100: 300 wood, 120 s; its level 2 600 wood; castle level 2 needs the farm).
constexpr int32_t Castle = 1100100;
constexpr int32_t Academy = 1101300;
constexpr int32_t Barracks = 1110100;
// A family id plus a level is the id of a building: 1120101 is the farm at level 1, 1120102 at
// level 2. Starting or buying takes the family id; what stands in the city is stored under the id
// with its level.
constexpr int32_t Farm = 1120100;
constexpr int32_t Sawmill = 1120200;
constexpr int32_t Market = 1101100;
constexpr int32_t CastleSkinFamily = 8800100;

// Makes a row for the push table. SetUp adds one for finished upgrades and one for demolitions,
// and the tests look for the resulting notification under the key of the building, not under the
// order given here.
std::shared_ptr<Model::PushNotification> PushRow(int32_t order, std::string key) {
    auto row = std::make_shared<Model::PushNotification>();
    row->order = order;
    row->key = std::move(key);
    return row;
}

// What a refused action must leave alone.
struct CityState {
    // Gold and resources show whether a refused action had already paid.
    int32_t gold;
    // Food, wood, iron and mana, in the order State fills them.
    std::tuple<int32_t, int32_t, int32_t, int32_t> resource;
    // Slot id and building key.
    std::vector<std::pair<int32_t, int32_t>> slots;
    // Building key and building id; the id contains the level, so a changed level shows here.
    std::vector<std::pair<int32_t, int32_t>> buildings;
    std::vector<std::pair<int32_t, int32_t>> queues; // building key, end time
    // The number of records, not their contents: a change inside one record does not show.
    int32_t productionBuildings;
    int32_t openedSlots;
    // Compares member by member, so a new member takes part by itself, provided State fills it.
    // The vectors compare in order, which works because State walks the same maps both times.
    bool operator==(const CityState&) const = default;
};

// Gives each test a rich player in the sample city and runs the real controller against the
// recording front. Sounds, toasts and the clock of the push notifications are redirected into the
// fixture so that tests can read or move them.
class ConstructionControllerTest : public ControllerTest {
protected:
    // The push rows and the clock are in place before Fresh logs the player in. The sound hook is
    // set once and stays in force when a test calls Fresh again, because that replaces the user
    // and not the controller.
    void SetUp() override {
        ControllerTest::SetUp();
        tables.Extend<Model::PushNotification>(
            "PushNotification",
            {PushRow(101, "Push_AlarmUpgradeComplete"), PushRow(102, "Push_AlarmDestroyBuilding")});
        // Reads now at each call, so a notification is measured against the moved test time and
        // not the real one.
        LocalPushNotificationManager::Clock = [this] { return now; };
        Fresh();
        Builder().PlayEffect = [this](std::string_view name) { sounds.emplace_back(name); };
    }
    // Both hooks hold a pointer to this fixture. Clock is static and would outlive it, so a later
    // call would reach a destroyed object if it were not cleared here. PlayEffect is cleared while
    // the game still exists, before the base class tears down.
    void TearDown() override {
        Builder().PlayEffect = nullptr;
        LocalPushNotificationManager::Clock = nullptr;
        user.reset();
        ControllerTest::TearDown();
    }
    // A new player logged in, with plenty of resources and gold and the castle's two production slots open.
    void Fresh() {
        // Loops over cases call this again for each case, so nothing a former case built, queued
        // or paid carries over. Calls recorded by the front are not cleared here; tests do that
        // where they count them.
        user = Login(UserBuilder().At(now).Loaded());
        Inv().IncreaseResource(Model::Resource(50'000, 50'000, 50'000, 50'000));
        // Price checks count from exactly 5,000, which relies on a new player holding no gold.
        Inv().DepositGold(5'000, 0);
        // The argument is a castle level, not a number of slots: level 1 opens two. Without them
        // no farm or sawmill could be started.
        City().OpenProductionBuildingSlots(1);
        sounds.clear();
        shown.toasts.clear();
    }
    ConstructionController& Builder() { return game->Construction(); }
    Model::UserComponents::UserInventoryComponent& Inv() { return user->Inventory(); }
    Model::UserComponents::UserCityComponent& City() { return user->City(); }
    // Returns 0 for an empty slot, so tests can compare keys without looking the slot up first.
    int32_t KeyAt(int32_t slotID) {
        const int32_t* key = City().Slots().TryGet(slotID);
        return key ? *key : 0;
    }
    // Tells a missing building (-1) from one whose first construction is still running (0).
    int32_t LevelOf(int32_t key) {
        const int32_t* id = City().Buildings().TryGet(key);
        return id ? Model::Building::GetLevel(*id) : -1;
    }
    // A running job of `seconds` on a standing building.
    std::shared_ptr<CityQueue> QueueOn(int32_t key, int32_t seconds) {
        // Puts the job straight into the city, past the controller: nothing is sent, checked, paid
        // or scheduled as a notification. That lets a test set up a busy building without the
        // rules it is about to test. The job starts at the user's present time and ends that many
        // seconds later.
        auto queue = std::make_shared<CityQueue>(user->ReserveClientObjectID(), key, user->Time(),
                                                 std::make_shared<Model::Cost>(seconds, 100, 100, 0, 0), 0);
        City().AddQueue(queue);
        return queue;
    }
    // Two clocks have to move together. Advance moves the test time, and the user keeps a time of
    // its own against which jobs are measured; with only the first moved, a job would still look
    // unfinished.
    void Pass(int32_t seconds) {
        Advance(seconds);
        user->SetNow(now);
    }
    // Empties the purse first and then deposits, so the result is the exact amount whatever was
    // held before.
    void SetGold(int32_t gold) {
        Inv().PayGold(Inv().Gold(), false, false);
        Inv().DepositGold(gold, 0);
    }
    // The argument is what remains, not what is taken: with 50,000 held, TakeWood(299) removes the
    // rest and leaves 299. It must not be more than the player holds.
    void TakeWood(int32_t keep) {
        Inv().DecreaseResource(Model::Resource(0, Inv().Resource().wood - keep, 0, 0));
    }
    // Takes a copy by value of what an action could change, so a later change in the city does not
    // reach the earlier snapshot.
    CityState State() {
        CityState state{
            Inv().Gold(),
            {Inv().Resource().food, Inv().Resource().wood, Inv().Resource().iron, Inv().Resource().mana},
            {},
            {},
            {},
            City().ProductionBuildings().Count(),
            City().OpenedProductionBuildingSlotsCount()};
        for (const auto& [slot, key] : City().Slots())
            state.slots.emplace_back(slot, key);
        for (const auto& [key, id] : City().Buildings())
            state.buildings.emplace_back(key, id);
        // The end time is kept as well as the key, so a job that was shortened or restarted counts
        // as a change.
        for (const auto& [key, queue] : City().Constructions())
            state.queues.emplace_back(key, queue->EndTime());
        return state;
    }
    // Notifications of construction jobs are filed under the key of the building they concern.
    bool Pending(int32_t id) { return LocalPushNotificationManager::Instance()->Pending().ContainsKey(id); }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
    std::vector<std::string> sounds;
};

// Runs one refusal after another: a fresh player, the preparation, a snapshot, the action, and a
// comparison. A refusal must come before anything is sent or paid, since the client would
// otherwise differ from the server.
TEST_F(ConstructionControllerTest, RefusedActionsSendNothingAndLeaveTheCity) {
    // Filled in by builtFarm while a case is prepared. The actions capture it by reference,
    // because the key is not known when the table is built.
    int32_t farm = 0;
    // Fills both places of the construction queue using slots 2 and 3. The cases that expect a
    // full queue then act on slot 5 or 21, since a building with a job of its own is refused with
    // CityConstructionNotFinished instead.
    auto twoRunning = [&] {
        QueueOn(KeyAt(2), 3600);
        QueueOn(KeyAt(3), 3600);
    };
    auto builtFarm = [&] { farm = Builder().Instant(21, Farm); };
    // Several cases sit right at a limit. A farm costs 300 wood and the player has 299; a job of
    // 60 seconds can no longer be cancelled at 60 and cannot yet be completed at 59. Buying a farm
    // with 100 wood leaves 200 missing, which costs 2 gold, and the player has 1.
    const struct {
        const char* what;
        // Brings the new city into the state the refusal needs; null when the sample city already
        // has it.
        std::function<void()> prepare;
        // Looks up building keys when it runs, not when the table is built, because Fresh has
        // replaced the city by then.
        std::function<void()> action;
        // The exact code matters: another check firing first would also refuse the action but
        // would leave the intended one untested.
        ExceptionCode code;
    } cases[] = {
        {"start on no slot", nullptr, [&] { Builder().StartFirstLevel(99, Farm); },
         ExceptionCode::CityInvalidSlotID},
        {"start on a taken slot", nullptr, [&] { Builder().StartFirstLevel(1, Academy); },
         ExceptionCode::CityAlreadyConstructed},
        {"start with a level id", nullptr, [&] { Builder().StartFirstLevel(21, Farm + 1); },
         ExceptionCode::CityInvalidBuildingID},
        {"start of an unknown family", nullptr, [&] { Builder().StartFirstLevel(21, 1990000); },
         ExceptionCode::CityInvalidBuildingID},
        {"start on a slot of another kind", nullptr, [&] { Builder().StartFirstLevel(21, Market); },
         ExceptionCode::CityInvalidSlot},
        {"start without the prerequisite", nullptr, [&] { Builder().StartFirstLevel(11, Market); },
         ExceptionCode::CityUnsatisfiedPrerequisite},
        {"start with two running", twoRunning, [&] { Builder().StartFirstLevel(21, Farm); },
         ExceptionCode::CityConstructionQueueFull},
        {"start without a production slot",
         [&] { FieldOf<int32_t>(City(), "openedProductionBuildingSlotsCount") = 0; },
         [&] { Builder().StartFirstLevel(21, Farm); }, ExceptionCode::CityProductionBuildingSlotFull},
        {"start without the wood", [&] { TakeWood(299); }, [&] { Builder().StartFirstLevel(21, Farm); },
         ExceptionCode::GeneralUnsatisfiedCost},
        {"upgrade of no building", nullptr, [&] { Builder().Upgrade(999); },
         ExceptionCode::CityInvalidBuildingKey},
        {"upgrade while building", [&] { QueueOn(KeyAt(2), 3600); }, [&] { Builder().Upgrade(KeyAt(2)); },
         ExceptionCode::CityConstructionNotFinished},
        {"upgrade at the top level", [&] { City().SetBuilding(KeyAt(5), 1010402); },
         [&] { Builder().Upgrade(KeyAt(5)); }, ExceptionCode::CityBuildingMaxLevel},
        {"upgrade with two running", twoRunning, [&] { Builder().Upgrade(KeyAt(5)); },
         ExceptionCode::CityConstructionQueueFull},
        {"upgrade without the prerequisite", nullptr, [&] { Builder().Upgrade(KeyAt(2)); },
         ExceptionCode::CityUnsatisfiedPrerequisite},
        {"upgrade without the wood", [&] { builtFarm(), TakeWood(100); }, [&] { Builder().Upgrade(farm); },
         ExceptionCode::GeneralUnsatisfiedCost},
        {"demolition of no building", nullptr, [&] { Builder().Demolition(999); },
         ExceptionCode::CityInvalidBuildingKey},
        {"demolition while building", [&] { QueueOn(KeyAt(3), 3600); },
         [&] { Builder().Demolition(KeyAt(3)); }, ExceptionCode::CityConstructionNotFinished},
        {"demolition with two running", twoRunning, [&] { Builder().Demolition(KeyAt(5)); },
         ExceptionCode::CityConstructionQueueFull},
        {"shorten of no job", nullptr, [&] { Builder().Shorten(KeyAt(2)); },
         ExceptionCode::CityInvalidConstructionQueue},
        {"shorten without the gold", [&] { QueueOn(KeyAt(2), 3600), SetGold(10); },
         [&] { Builder().Shorten(KeyAt(2)); }, ExceptionCode::GeneralInsufficientCash},
        {"cancel after the end", [&] { QueueOn(KeyAt(2), 60), Pass(60); },
         [&] { Builder().Cancel(KeyAt(2)); }, ExceptionCode::CityAlreadyConstructed},
        {"complete before the end", [&] { QueueOn(KeyAt(2), 60), Pass(59); },
         [&] { Builder().Complete(KeyAt(2)); }, ExceptionCode::CityNotConstructed},
        {"destroy before the end", [&] { QueueOn(KeyAt(2), 60); }, [&] { Builder().Destroy(KeyAt(2)); },
         ExceptionCode::CityNotConstructed},
        {"complete of no job", nullptr, [&] { Builder().Complete(KeyAt(2)); },
         ExceptionCode::CityInvalidConstructionQueue},
        {"instant on a taken slot", nullptr, [&] { Builder().Instant(1, Castle); },
         ExceptionCode::CityAlreadyConstructed},
        {"instant without the prerequisite", nullptr, [&] { Builder().Instant(11, Market); },
         ExceptionCode::CityUnsatisfiedPrerequisite},
        {"instant without the gold", [&] { SetGold(1), TakeWood(100); }, [&] { Builder().Instant(21, Farm); },
         ExceptionCode::GeneralInsufficientCash},
        {"instant upgrade of no building", nullptr, [&] { Builder().InstantUpgrade(999); },
         ExceptionCode::CityInvalidBuildingKey},
        {"instant upgrade while building", [&] { QueueOn(KeyAt(5), 3600); },
         [&] { Builder().InstantUpgrade(KeyAt(5)); }, ExceptionCode::CityConstructionNotFinished},
        {"instant upgrade at the top level", [&] { City().SetBuilding(KeyAt(5), 1010402); },
         [&] { Builder().InstantUpgrade(KeyAt(5)); }, ExceptionCode::CityBuildingMaxLevel},
        {"instant upgrade without the prerequisite", nullptr, [&] { Builder().InstantUpgrade(KeyAt(2)); },
         ExceptionCode::CityUnsatisfiedPrerequisite},
        {"instant upgrade without the gold", [&] { builtFarm(), SetGold(0), TakeWood(0); },
         [&] { Builder().InstantUpgrade(farm); }, ExceptionCode::GeneralInsufficientCash},
        {"swap from an empty slot", nullptr, [&] { Builder().Swap(21, 1); },
         ExceptionCode::CityInvalidSlotID},
        {"production slots above the castle", nullptr, [&] { Builder().OpenProductionBuildingSlot(2); },
         ExceptionCode::CityNotSatisfiedSlotsOpenCastleLevel},
        {"collect from no production building", nullptr, [&] { Builder().Collect(KeyAt(1)); },
         ExceptionCode::CityInvalidBuildingKey},
    };
    for (const auto& c : cases) {
        Fresh();
        if (c.prepare) c.prepare();
        // Taken after the preparation, which may itself pay, build or queue something.
        const auto before = State();
        ExpectRefusedUnsent(c.code, c.action, c.what);
        EXPECT_TRUE(before == State()) << c.what << ": the city changed";
    }
}

// The farm family with an item added to the cost of each of its levels.
void FarmCostsAnItem(ScopedTables& tables, int32_t itemID) {
    // The rows handed out by the loader are const, so the change is made on copies, from the
    // family down to the cost, and the sample data stays as loaded.
    auto families = Model::DataLoader::Load<Model::BuildingFamily>("Building");
    const auto source = *std::find_if(families.begin(), families.end(),
                                      [](const auto& family) { return family->ID() == Farm; });
    // Copies the family but still shares its level rows with the source, which is why each level
    // is copied again below.
    auto farm = std::make_shared<Model::BuildingFamily>(*source);
    // A reference to the private field inside the copy. The assignment to levels at the end
    // therefore changes the copied family itself. The type given to FieldOf has to be the declared
    // type of the field.
    auto& levels =
        FieldOf<std::optional<std::vector<std::shared_ptr<const Model::Building>>>>(*farm, "LevelInfo");
    std::vector<std::shared_ptr<const Model::Building>> withItem;
    for (const auto& level : levels.value_or(std::vector<std::shared_ptr<const Model::Building>>())) {
        auto copy = std::make_shared<Model::Building>(*level);
        // A level without a cost gets an empty one, so the item can be added to it too.
        auto cost = level->Cost() ? level->Cost()->Clone() : std::make_shared<Model::Cost>();
        cost->AddItem(itemID, 1);
        FieldOf<std::shared_ptr<const Model::Cost>>(*copy, "Cost") = cost;
        withItem.push_back(copy);
    }
    levels = withItem;
    // The copy keeps the farm's id and so takes the place of the sample's row in later lookups.
    tables.Extend<Model::BuildingFamily, Model::Building>("Building", {farm});
}

// Gold can make up for missing resources but not for missing items. Each level asks for one token,
// so a single token pays for the first level and leaves the upgrade to level 2 refused.
TEST_F(ConstructionControllerTest, InstantActionsNeedTheItemsOfTheCost) {
    constexpr int32_t Token = 1700001;
    FarmCostsAnItem(tables, Token);
    // SetUp logged its player in before the table was changed; this one starts with the new costs
    // in place.
    Fresh();
    front->Clear();
    auto before = State();
    EXPECT_EQ(ExceptionCode::GeneralInsufficientItem, CodeOf([&] { Builder().Instant(21, Farm); }));
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_TRUE(before == State()) << "gold does not stand in for an item";

    Inv().AddItem(Token, 1);
    const int32_t farm = Builder().Instant(21, Farm);
    EXPECT_EQ(0, Inv().GetItemCount(Token)) << "the item is taken";
    front->Clear();
    // A new snapshot, because the purchase has just changed city and purse.
    before = State();
    EXPECT_EQ(ExceptionCode::GeneralInsufficientItem, CodeOf([&] { Builder().InstantUpgrade(farm); }));
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_TRUE(before == State());
}

TEST_F(ConstructionControllerTest, FirstConstructionStartsAtLevelZeroAndCancelsWithoutATrace) {
    const auto wood = Inv().Resource().wood;
    // Asks the city for the cost instead of reading the table, so time and wood are compared with
    // what this player is really charged.
    const auto expected = City().GetConstructCost(*Model::Building::GetFirstLevel(Farm));
    const auto queue = Builder().StartFirstLevel(21, Farm);
    ASSERT_TRUE(queue);
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Construction::Start.Name, front->Last().route);
    EXPECT_EQ(21, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(Farm, front->Last().Arg<int32_t>(1));
    const int32_t key = KeyAt(21);
    EXPECT_EQ(key, queue->TargetID());
    // The building stands in the slot from the start of the job, at level 0; level 1 comes with
    // completion.
    EXPECT_EQ(0, LevelOf(key));
    EXPECT_EQ(queue, *City().Constructions().TryGet(key));
    EXPECT_EQ(expected->Time(), queue->Work());
    EXPECT_EQ(wood - expected->Resource()->wood, Inv().Resource().wood);
    ASSERT_TRUE(Pending(key));
    // The notification is due when the job ends, at now plus the construction time converted from
    // seconds to ticks.
    EXPECT_EQ(DateTime(now.Ticks() + int64_t{expected->Time()} * TimeSpan::TicksPerSecond),
              LocalPushNotificationManager::Instance()->Pending().TryGet(key)->targetDateTime);

    // Cancelling a first construction frees the slot and gives back half the wood, rounded down.
    front->Clear();
    Builder().Cancel(key);
    EXPECT_EQ(Routes::Construction::Cancel.Name, front->Last().route);
    EXPECT_EQ(key, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(0, KeyAt(21));
    EXPECT_FALSE(City().Buildings().ContainsKey(key));
    EXPECT_FALSE(City().Constructions().ContainsKey(key));
    // With a price of 300 wood, 150 come back, so the player ends 150 below the starting amount.
    EXPECT_EQ(wood - expected->Resource()->wood + expected->Resource()->wood / 2, Inv().Resource().wood);
    EXPECT_FALSE(Pending(key));
}

TEST_F(ConstructionControllerTest, UpgradeCancelCompleteAndDemolition) {
    // Bought at once, so the farm is at level 1 with no job running. Its call and its sound are
    // cleared below, so that the checks see just what follows.
    const int32_t farm = Builder().Instant(21, Farm);
    front->Clear();
    sounds.clear();

    // A cancelled upgrade keeps the old level and refunds half of the 600 wood; items are never refunded.
    const int32_t wood = Inv().Resource().wood;
    Builder().Upgrade(farm);
    EXPECT_EQ(Routes::Construction::Upgrade.Name, front->Last().route);
    EXPECT_EQ(farm, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(wood - 600, Inv().Resource().wood);
    Builder().Cancel(farm);
    // Starting an upgrade leaves the level alone until completion, so cancelling has no level to
    // restore. Unlike a cancelled first construction, the building stays in its slot.
    EXPECT_EQ(1, LevelOf(farm));
    EXPECT_EQ(farm, KeyAt(21));
    EXPECT_EQ(wood - 300, Inv().Resource().wood);

    // An upgrade run to its end: the toast names the level before, the building sounds its upgrade.
    const auto queue = Builder().Upgrade(farm);
    // Moves exactly to the end of the job: no time remaining counts as finished for Complete.
    Pass(queue->GetRemainTime(user->Time()));
    front->Clear();
    Builder().Complete(farm);
    EXPECT_EQ(Routes::Construction::Complete.Name, front->Last().route);
    EXPECT_EQ(2, LevelOf(farm));
    EXPECT_FALSE(City().Constructions().ContainsKey(farm));
    ASSERT_EQ(1u, shown.toasts.size());
    EXPECT_EQ(Model::ToastTrait::BuildingBuild, shown.toasts[0].first);
    EXPECT_EQ(Model::Building::Get(Farm + 1)->Name(), shown.toasts[0].second);
    // The list was emptied after the purchase, so this also shows that starting and cancelling an
    // upgrade are silent.
    EXPECT_EQ(std::vector<std::string>{"Scene_UpgradeBuilding"}, sounds);
    // Completion withdraws the notification as well, not just cancelling.
    EXPECT_FALSE(Pending(farm));

    // A demolition costs nothing, takes the level's time over the rate and removes building and slot.
    const int32_t barracks = KeyAt(3);
    const int32_t food = Inv().Resource().food;
    front->Clear();
    const auto demolition = Builder().Demolition(barracks);
    EXPECT_EQ(Routes::Construction::Demolition.Name, front->Last().route);
    EXPECT_TRUE(demolition->isdemolition);
    EXPECT_EQ(1, demolition->Count());
    // The barracks stand at level 1, so the time is read from the row of that level.
    EXPECT_EQ(Model::Building::Get(Barracks + 1)->DemolitionTime(), demolition->Work());
    EXPECT_EQ(food, Inv().Resource().food);
    EXPECT_TRUE(Pending(barracks));
    // Destroy is refused while the demolition still runs, so its full time has to pass first.
    Pass(demolition->Work());
    Builder().Destroy(barracks);
    EXPECT_EQ(Routes::Construction::Destroy.Name, front->Last().route);
    EXPECT_EQ(0, KeyAt(3));
    EXPECT_FALSE(City().Buildings().ContainsKey(barracks));
    // The toast of the finished upgrade is still in the list, so the newest one is checked.
    EXPECT_EQ(Model::ToastTrait::BuildingRemove, shown.toasts.back().first);
}

// The free seconds come off the remaining time before a price is asked. A job with 300 seconds or
// less left costs nothing; with 2,160 seconds left, 1,860 are charged, which is 31 minutes for 92
// gold. The price is not in proportion to the time: 481 charged minutes cost 1,021.
TEST_F(ConstructionControllerTest, ShortenPricesFollowTheFreeSeconds) {
    // The table is built on this number; if the sample gave other free seconds, the prices below
    // would no longer fit.
    ASSERT_EQ(300, City().GetFreeConstructionSecond());
    const struct {
        int32_t remaining;
        int32_t gold;
        // Gold held before shortening. Holding the exact price in the last case shows that the
        // check refuses only amounts below it.
        int32_t held;
    } cases[] = {{300, 0, 5'000},
                 {60, 0, 5'000},
                 {300 + 31 * 60, 92, 5'000},
                 {300 + 481 * 60, 1021, 5'000},
                 {300 + 31 * 60, 92, 92}}; // gold exactly the price is enough
    for (const auto& c : cases) {
        Fresh();
        SetGold(c.held);
        const int32_t key = KeyAt(2);
        const auto queue = QueueOn(key, c.remaining);
        front->Clear();
        Builder().Shorten(key);
        EXPECT_EQ(c.held - c.gold, Inv().Gold()) << c.remaining;
        // The job ends at once without the clock having moved.
        EXPECT_TRUE(queue->Finished(user->Time())) << c.remaining;
        // The server is told even when shortening is free.
        ASSERT_EQ(1u, front->Calls().size());
        EXPECT_EQ(Routes::Construction::Shorten.Name, front->Last().route);
        EXPECT_EQ(key, front->Last().Arg<int32_t>(0));
    }
}

// A purchase takes no place in the construction queue, so two running jobs do not stand in its way
// as they do for StartFirstLevel.
TEST_F(ConstructionControllerTest, InstantBuildingPaysGoldForWhatIsMissingEvenWithTwoRunning) {
    QueueOn(KeyAt(2), 3600);
    QueueOn(KeyAt(3), 3600);
    // The farm costs 300 wood, so 200 are missing.
    TakeWood(100);
    const int32_t key = Builder().Instant(21, Farm);
    EXPECT_EQ(Routes::Construction::Instant.Name, front->Last().route);
    EXPECT_EQ(21, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(Farm, front->Last().Arg<int32_t>(1));
    EXPECT_EQ(key, KeyAt(21));
    EXPECT_EQ(1, LevelOf(key));
    // A resource building also gets a production record, without which nothing could be collected
    // from it.
    EXPECT_TRUE(City().ProductionBuildings().ContainsKey(key));
    // 200 wood missing at 100 a gold; the 100 held are used.
    EXPECT_EQ(5'000 - 2, Inv().Gold());
    EXPECT_EQ(0, Inv().Resource().wood);
    // There is no job to wait for, so no notification is scheduled.
    EXPECT_FALSE(Pending(key));

    // Exactly the price of level 2, so the upgrade uses up the wood.
    Inv().IncreaseResource(Model::Resource(0, 600, 0, 0));
    front->Clear();
    Builder().InstantUpgrade(key);
    EXPECT_EQ(Routes::Construction::InstantUpgrade.Name, front->Last().route);
    EXPECT_EQ(key, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(2, LevelOf(key));
    EXPECT_EQ(0, Inv().Resource().wood);
    EXPECT_EQ(2u, sounds.size());
}

// The event "Builder's rush" says every construction counts: a new building's first level and an upgrade,
// queued or bought at once, each one, whatever level the building's class reached before.
TEST_F(ConstructionControllerTest, BuildersRushCountsEveryConstructionStartedDuringIt) {
    // The mission's id in the sample data; progress is read from the user's mission component and
    // never set by hand here.
    constexpr int32_t BuildersRush = 5000001;
    const auto row = Model::Mission::Get(BuildersRush);
    ASSERT_TRUE(row && row->Reset()) << "the sample's event counts from its start";
    // The window runs from an hour before now to an hour after, so the constructions below fall
    // inside it.
    auto status = std::make_shared<Model::MissionStatus>(BuildersRush, now.AddHours(-1), now.AddHours(1));
    status->SetID(1);
    user->Mission().Prepare(std::vector{status});
    // The farm has not been built yet and nothing from before is counted.
    ASSERT_EQ(0, user->Mission().GetProgress(*status));

    const auto building = Builder().StartFirstLevel(21, Farm); // a first level, queued
    EXPECT_EQ(1, user->Mission().GetProgress(*status));
    const int32_t bought = Builder().Instant(22, Farm); // a first level the class reached, bought at once
    EXPECT_EQ(2, user->Mission().GetProgress(*status));
    Builder().InstantUpgrade(bought);
    EXPECT_EQ(3, user->Mission().GetProgress(*status));
    // The farm in slot 21 must be finished before it can be upgraded. Completing it adds nothing:
    // the count goes from 3 to 4 over these steps, and the one is the upgrade started at the end,
    // because the start of a construction counts and not its end.
    Pass(building->GetRemainTime(user->Time()));
    Builder().Complete(KeyAt(21));
    Builder().Upgrade(KeyAt(21)); // queued, to a level the class reached already
    EXPECT_EQ(4, user->Mission().GetProgress(*status));
}

// Goes through both ways of raising the castle, buying and completing. Reaching level 2 ends the
// shield when the constant names 2 and keeps it when the constant names 3.
TEST_F(ConstructionControllerTest, TheNamedCastleLevelEndsTheBeginnerShield) {
    const struct {
        const char* what;
        // The level the constant names, not the level the castle reaches, which is 2 in each case.
        int32_t level;
        bool complete;
        bool shieldKept;
    } cases[] = {{"instant upgrade to level 2", 2, false, false},
                 {"completed upgrade to level 2", 2, true, false},
                 {"level 2 when the constant names 3", 3, false, true}};
    for (const auto& c : cases) {
        // Set before the player is made and held for one pass of the loop, so each case sees its
        // own level.
        ScopedConstants constants({{"magic.InitValue.RemoveBeginnerShieldByLv", c.level}});
        Fresh();
        Builder().Instant(21, Farm); // the castle's prerequisite
        sounds.clear();
        // The shield has an hour to run from now, so it is there when the castle changes level.
        user->Buff().AddCityBuff(Model::ModifierTrait::BeginnerProtectCity,
                                 std::make_shared<Model::SimpleQueue>(
                                     0, now, DateTime(now.Ticks() + 3600 * TimeSpan::TicksPerSecond)));
        // A castle skin at the castle's level 1 (sample family 8800100 has rows for levels 1 to 5).
        user->Skin().ActivateCastleSkin(CastleSkinFamily, 3600);
        ASSERT_EQ(CastleSkinFamily + 1, user->Skin().ActiveCastleSkinID()) << c.what;
        const int32_t castle = City().CastleBuildingKey();
        if (c.complete) {
            const auto queue = Builder().Upgrade(castle);
            // Complete is refused before the end of the job, so the upgrade's whole time passes
            // first.
            Pass(queue->GetRemainTime(user->Time()));
            Builder().Complete(castle);
        } else {
            Builder().InstantUpgrade(castle);
        }
        EXPECT_EQ(2, City().CastleLevel()) << c.what;
        EXPECT_EQ(c.shieldKept,
                  user->Buff().CityBuffs().ContainsKey(Model::ModifierTrait::BeginnerProtectCity))
            << c.what;
        EXPECT_TRUE(sounds.empty()) << c.what << ": the castle plays no upgrade sound";
        // A completion moves the skin to the castle level it reads before the upgrade; an instant
        // upgrade does not move it.
        EXPECT_EQ(CastleSkinFamily + 1, user->Skin().ActiveCastleSkinID()) << c.what;
    }
}

// Tax is due only when three things meet: a conquered throne, a conqueror other than the player's
// own alliance, and the player being master of that alliance. The first four cases each break one
// of these and keep the full 95; the last one meets them and keeps 85.
TEST_F(ConstructionControllerTest, CollectPaysTheThroneTaxOnlyAsMasterOfAnotherAlliance) {
    const struct {
        const char* what;
        // The alliance holding the throne, 0 for none. The player's own alliance is number 77.
        int32_t conqueror;
        bool inAlliance;
        bool master;
        int32_t kept;
    } cases[] = {
        {"no conquered throne", 0, true, true, 95},
        {"no alliance", 9, false, false, 95},
        {"a member who is not the master", 9, true, false, 95},
        {"the conquering alliance's master", 77, true, true, 95},
        {"the master of another alliance", 9, true, true, 85},
    };
    for (const auto& c : cases) {
        Fresh();
        const int32_t key = Builder().Instant(21, Farm);
        auto throne = std::make_shared<Model::World::Throne>();
        FieldOf<int32_t>(*throne, "conqueredAllianceID") = c.conqueror;
        game->GameStates()->Throne = throne;
        // The rate is set in the untaxed cases too, so a full payout there cannot come from a
        // missing rate.
        game->GameStates()->SetTaxRate(10);
        // The game lives on across the cases although the player is new, so the alliance of the
        // last case has to be taken away.
        game->SetCurrentAlliance(nullptr);
        if (c.inAlliance) {
            auto alliance = std::make_shared<Model::Alliance>();
            alliance->SetID(77);
            alliance->Member().AddMember(*user)->SetGrade(c.master ? Model::AllianceMemberGrade::Master
                                                                   : Model::AllianceMemberGrade::Normal);
            game->SetCurrentAlliance(alliance);
        }
        // A shared pointer to the city's own record, so the edits below take effect for Collect.
        const auto record = *City().ProductionBuildings().TryGet(key);
        // Well above the 95 stored, so the capacity does not cut the amount.
        record->SetCapacity(1'000);
        record->storedAmount = 95;
        // Set to the present time, so that no production since an earlier update is added to the
        // 95.
        record->updateTime = user->Time();
        const auto type = record->ResourceType();
        // Read after the farm was bought, since the purchase spent resources.
        const int32_t held = Inv().Resource().GetValue(type);
        front->Clear();
        Builder().Collect(key);
        EXPECT_EQ(Routes::Construction::Collect.Name, front->Last().route) << c.what;
        EXPECT_EQ(key, front->Last().Arg<int32_t>(0)) << c.what;
        EXPECT_EQ(held + c.kept, Inv().Resource().GetValue(type)) << c.what;
        // The taxed part is not left behind in the building: the store is emptied either way.
        EXPECT_EQ(0, record->CurrentAmount()) << c.what;
    }
    game->SetCurrentAlliance(nullptr);
}

// Questions are sent without changing the city; the answer reaches the callback in a later frame.
// Only UpdateEffectCastleLevel also acts on its answer.
TEST_F(ConstructionControllerTest, QuestionsAnswerTheirCallbacksAndOnlyTrueMovesTheEffectLevel) {
    std::vector<bool> answers;
    auto record = [&](bool reply) { answers.push_back(reply); };
    Builder().ConstructionPossibleForFree(21, Farm, record);
    // Asked before the first answer is in, so two questions are open at once and each reply has to
    // find its own callback.
    Builder().UpgradeableForFree(KeyAt(2), record);
    ASSERT_EQ(2u, front->Calls().size());
    EXPECT_EQ(Routes::Construction::ConstructionPossibleForFree.Name, front->Calls()[0].route);
    EXPECT_EQ(21, front->Calls()[0].Arg<int32_t>(0));
    EXPECT_EQ(Farm, front->Calls()[0].Arg<int32_t>(1));
    EXPECT_EQ(Routes::Construction::UpgradeableForFree.Name, front->Calls()[1].route);
    EXPECT_EQ(KeyAt(2), front->Calls()[1].Arg<int32_t>(0));
    front->Reply(front->Calls()[0], std::any(true));
    front->Reply(front->Calls()[1], std::any(false));
    Frame();
    EXPECT_EQ((std::vector<bool>{true, false}), answers);

    // The effect level follows the castle only on a true answer; an "ex" answer calls nobody back.
    Builder().Instant(21, Farm);
    // Raises the castle to level 2 while the effect level stays at 1. Without that gap the cases
    // could not tell an update from no change.
    Builder().InstantUpgrade(City().CastleBuildingKey());
    ASSERT_EQ(2, City().CastleLevel());
    // The order of the cases matters: the effect level stays raised after the true answer, so that
    // one comes last. The answered counts add up across cases and start from the two answers
    // above: 3 after false, still 3 after the error, 4 after true.
    const struct {
        const char* what;
        // Without a value, the server answers with an error.
        std::optional<bool> reply;
        int32_t level;
        std::size_t answered;
    } cases[] = {{"false", false, 1, 3}, {"error", std::nullopt, 1, 3}, {"true", true, 2, 4}};
    for (const auto& c : cases) {
        front->Clear();
        Builder().UpdateEffectCastleLevel(record);
        ASSERT_EQ(1u, front->Calls().size());
        EXPECT_EQ(Routes::Construction::UpdateEffectCastleLevel.Name, front->Last().route);
        EXPECT_TRUE(front->Last().values.empty());
        if (c.reply) {
            front->Reply(front->Last(), std::any(*c.reply));
        } else {
            front->ReplyError(front->Last(), ExceptionCode::Unknown);
        }
        Frame();
        EXPECT_EQ(c.level, City().EffectCastleLevel()) << c.what;
        EXPECT_EQ(c.answered, answers.size()) << c.what;
    }
}

// Swap exchanges two occupied slots and moves a building when the target is empty. The source must
// be occupied, or the swap is refused.
TEST_F(ConstructionControllerTest, SwapMovesOrExchangesAndProductionSlotsOpenByCastleLevel) {
    const int32_t farm = Builder().Instant(21, Farm);
    const int32_t sawmill = Builder().Instant(22, Sawmill);
    front->Clear();
    Builder().Swap(21, 22);
    EXPECT_EQ(sawmill, KeyAt(21));
    EXPECT_EQ(farm, KeyAt(22));
    // Slot 23 is empty, so the farm moves there and slot 22 is left free.
    Builder().Swap(22, 23);
    EXPECT_EQ(0, KeyAt(22));
    EXPECT_EQ(farm, KeyAt(23));
    // Neither swap is sent to the server.
    EXPECT_TRUE(front->Calls().empty());

    // Fresh has already opened the slots, so they are closed again by hand to let the call below
    // show its effect.
    FieldOf<int32_t>(City(), "openedProductionBuildingSlotsCount") = 0;
    // The argument is the castle level whose slots are wanted: 1 opens two slots, and the castle
    // must have reached that level.
    Builder().OpenProductionBuildingSlot(1);
    EXPECT_EQ(2, City().OpenedProductionBuildingSlotsCount());
    EXPECT_EQ(Routes::Construction::OpenProductionBuildingSlot.Name, front->Last().route);
    EXPECT_EQ(1, front->Last().Arg<int32_t>(0));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
