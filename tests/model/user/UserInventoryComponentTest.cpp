/*
 * Checks a user's stock of resources, items and gold, and how costs, refunds and rewards move it.
 * The central rule is that a change happens as a whole or not at all: a test takes a Snapshot,
 * expects a failing call to throw, and compares the stock again. A shortfall of items raises
 * ArgumentException, while short resources, unknown items and gold errors carry an exception code.
 * An item count may fall to zero and keep its entry, which matters because an item held at zero
 * and one never held answer differently when a cost is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/PremadeEquipment.h"
#include "data/Reward.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using UserComponents::UserInventoryComponent;

// Sample items: two speed-ups of one effect trait, one of another, and the spirit currency.
constexpr int32_t SpeedA = 1500001;
constexpr int32_t SpeedB = 1500002;
constexpr int32_t Other = 1500003;
constexpr int32_t SpiritItem = 1700002;
constexpr int32_t Unknown = 1999999;

// Builds the smallest row the premade test needs: an id, a trait and a stack flag.
std::shared_ptr<Item> MakeItem(int32_t id, ItemTrait trait) {
    auto item = std::make_shared<Item>();
    item->id = id;
    item->trait = trait;
    item->stackable = 1;
    return item;
}

using Testing::ExpectCode;

// Checks the message as well as the type, because an ArgumentException can have other causes. Any
// other exception passes through and fails the test.
void ExpectInvalidItemCount(const std::function<void()>& action) {
    try {
        action();
        ADD_FAILURE() << "expected ArgumentException";
    } catch (const ArgumentException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Invalid item count"));
    }
}

// Copy of the stock taken before a call that must change nothing. The defaulted comparison covers
// each field, so one leftover change in gold, a resource or an item shows up.
struct Snapshot {
    Gold gold;
    int32_t food, wood, iron, mana;
    std::vector<std::pair<int32_t, int32_t>> items;

    static Snapshot Of(const UserInventoryComponent& inventory) {
        Snapshot s{inventory.gold,
                   inventory.Resource().food,
                   inventory.Resource().wood,
                   inventory.Resource().iron,
                   inventory.Resource().mana,
                   {}};
        // Entries with count 0 are copied too, so a failed call that leaves behind an empty entry
        // is noticed.
        for (const auto& [id, count] : inventory.Items())
            s.items.emplace_back(id, count);
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

class UserInventoryComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        user = Testing::UserBuilder().Build();
        // Equal round amounts in all four resources let a test read its expected totals straight
        // from the amounts it adds or takes.
        inventory().resource = Resource(1000, 1000, 1000, 1000);
    }
    UserInventoryComponent& inventory() { return user->Inventory(); }

    std::shared_ptr<User> user;
};

TEST_F(UserInventoryComponentTest, ItemCountsKeepZeroEntriesAndRefuseNegativeTotals) {
    inventory().AddItem(SpeedA, 5);
    inventory().RemoveItem(SpeedA, 5);
    EXPECT_EQ(0, inventory().GetItemCount(SpeedA));
    EXPECT_TRUE(inventory().Items().ContainsKey(SpeedA));
    // The entry is still in the map with count 0, but the list by trait leaves it out.
    for (const auto& row : inventory().GetItemList(Item::Get(SpeedA)->ModifierTrait()))
        EXPECT_NE(SpeedA, row->ID());

    // An add with a negative count works like a removal, so it fails when the total would drop
    // below zero.
    ExpectInvalidItemCount([&] { inventory().AddItem(SpeedA, -1); });
    EXPECT_EQ(0, inventory().GetItemCount(SpeedA));

    // An add that overflows 32 bits fails like a shortfall instead of storing a wrapped count.
    inventory().AddItem(SpeedB, INT32_MAX);
    ExpectInvalidItemCount([&] { inventory().AddItem(SpeedB, 1); });
    EXPECT_EQ(INT32_MAX, inventory().GetItemCount(SpeedB));
}

TEST_F(UserInventoryComponentTest, ItemListHoldsOnlyHeldItemsOfTheTraitInIdOrder) {
    const ModifierTrait trait = Item::Get(SpeedA)->ModifierTrait();
    ASSERT_EQ(trait, Item::Get(SpeedB)->ModifierTrait());
    // Added in the reverse of id order, so the order checked below comes from the ids and not from
    // the time of adding.
    inventory().AddItem(SpeedB, 1);
    inventory().AddItem(SpeedA, 2);
    inventory().AddItem(Other, 3);
    auto list = inventory().GetItemList(trait);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(SpeedA, list[0]->ID());
    EXPECT_EQ(SpeedB, list[1]->ID());

    inventory().RemoveItem(SpeedA, 2);
    list = inventory().GetItemList(trait);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(SpeedB, list[0]->ID());
}

TEST_F(UserInventoryComponentTest, UnknownOrZeroAddsAndTheAddCallback) {
    std::vector<int32_t> added;
    // A count of 0 or an id of 0 ends the call with no entry made and no error, even for an id
    // without a row. An unknown id fails only with a count other than 0.
    inventory().AddItem(Unknown, 0);
    inventory().AddItem(0, 5);
    EXPECT_EQ(0, inventory().Items().Count());
    ExpectCode(ExceptionCode::ItemInvalidID, [&] { inventory().AddItem(Unknown, 1); });
    ExpectCode(ExceptionCode::ItemInvalidID, [&] { inventory().RemoveItem(Unknown, 1); });

    inventory().AddItem(SpeedA, 2); // no listener yet
    inventory().ItemAdd = [&](int32_t id) { added.push_back(id); };
    inventory().AddItem(SpeedA, 3);
    // Removing does not call the listener, and an add calls it once whatever the count. One entry
    // in the list is therefore right, while the count is 2 + 3 - 1 = 4.
    inventory().RemoveItem(SpeedA, 1);
    EXPECT_EQ(std::vector<int32_t>{SpeedA}, added);
    EXPECT_EQ(4, inventory().GetItemCount(SpeedA));
}

TEST_F(UserInventoryComponentTest, PremadeItemsNeverEnterTheItemMap) {
    constexpr int32_t Equipment = 1990001;
    constexpr int32_t Material = 1990002;
    auto premadeRow = std::make_shared<PremadeEquipment>();
    premadeRow->itemID = Equipment;
    premadeRow->recipeID = 1;
    premadeRow->quality = 1;
    // Lives to the end of the test, so the premade rows are still there when the equipment is
    // counted.
    Testing::ScopedTables tables;
    tables.Replace<PremadeEquipment>("PremadeEquipment", {premadeRow})
        .Extend<Item>("Item", {MakeItem(Equipment, ItemTrait::PremadeEquipment),
                               MakeItem(Material, ItemTrait::PremadeMaterial)});
    int premade = 0;
    int added = 0;
    inventory().AddPremadeItem = [&] { ++premade; };
    inventory().ItemAdd = [&](int32_t) { ++added; };
    // Taken before the adds, so the check holds whatever equipment the user starts with.
    const int32_t equipmentCount = user->Equipment().Equipments().Count();

    // The count of 3 still makes a single piece of equipment, as the count check below shows.
    inventory().AddItem(Equipment, 3);
    inventory().AddItem(Material, 4);
    EXPECT_EQ(1, premade);
    EXPECT_EQ(equipmentCount + 1, user->Equipment().Equipments().Count());
    // Premade items use their own callback, which runs once for the two adds together; the
    // ordinary item listener stays silent.
    EXPECT_EQ(0, added);
    EXPECT_FALSE(inventory().Items().ContainsKey(Equipment));
    EXPECT_FALSE(inventory().Items().ContainsKey(Material));
}

TEST_F(UserInventoryComponentTest, AvailabilityOfCosts) {
    inventory().AddItem(SpeedA, 1);
    inventory().RemoveItem(SpeedA, 1); // held with count 0
    inventory().AddItem(SpeedB, 2);

    struct Case {
        const char* name;
        int32_t wood;
        std::vector<std::pair<int32_t, int32_t>> items;
        bool available;
    };
    // The last four rows separate an item held at 0 from one never held. The first covers a need
    // of 0, the second covers nothing, not even a negative need.
    const std::vector<Case> cases = {
        {"empty cost", 0, {}, true},
        {"held items and resources", 1000, {{SpeedB, 2}}, true},
        {"one wood too many", 1001, {{SpeedB, 2}}, false},
        {"one item too many", 0, {{SpeedB, 3}}, false},
        {"held with 0 covers 0", 0, {{SpeedA, 0}}, true},
        {"held with 0 fails 1", 0, {{SpeedA, 1}}, false},
        {"never held fails even 0", 0, {{Other, 0}}, false},
        {"never held fails negative", 0, {{Other, -1}}, false},
    };
    for (const auto& c : cases) {
        Cost cost(0, 0, c.wood, 0, 0);
        for (const auto& [id, count] : c.items)
            cost.AddItem(id, count);
        EXPECT_EQ(c.available, inventory().Available(cost)) << c.name;
    }

    Cost noParts;
    // A cost may lack either part. A null part asks for nothing, so this cost is covered.
    noParts.resource = nullptr;
    noParts.items = nullptr;
    EXPECT_TRUE(inventory().Available(noParts));
    EXPECT_TRUE(inventory().Available(ResourceType::Iron, 1000));
    EXPECT_FALSE(inventory().Available(ResourceType::Iron, 1001));
    // The invalid type reads as an amount of 0: it covers a need of 0 and fails a need of 1.
    EXPECT_TRUE(inventory().Available(ResourceType::Invalid, 0));
    EXPECT_FALSE(inventory().Available(ResourceType::Invalid, 1));
    EXPECT_TRUE(inventory().Available(std::shared_ptr<const Resource>()));
}

TEST_F(UserInventoryComponentTest, TryAvailableNamesTheLowestMissingItem) {
    inventory().AddItem(SpeedB, 5);
    // Starts out non-null on purpose, so the checks below show that the call itself clears it.
    std::shared_ptr<const Item> missing = Item::Get(Other);

    Cost shortWood(0, 0, 2000, 0, 0);
    shortWood.AddItem(SpeedB, 1);
    // The shortage is in wood, 2000 against 1000, so there is no item to name and the output
    // becomes null.
    EXPECT_FALSE(inventory().TryAvailable(shortWood, missing));
    EXPECT_EQ(nullptr, missing);

    Cost shortItems(0, 10, 10, 0, 0);
    shortItems.AddItem(Other, 1);
    shortItems.AddItem(SpeedB, 1);
    shortItems.AddItem(SpeedA, 1);
    // Other and SpeedA are both missing although Other was added to the cost first. The lower id
    // is reported; SpeedB is covered and skipped.
    EXPECT_FALSE(inventory().TryAvailable(shortItems, missing));
    ASSERT_NE(nullptr, missing);
    EXPECT_EQ(SpeedA, missing->ID());

    Cost unknownItem;
    unknownItem.AddItem(Unknown, 1);
    // Set again before the call. The unknown id has no row to point at, so the result is false
    // with a null output.
    missing = Item::Get(Other);
    EXPECT_FALSE(inventory().TryAvailableItem(unknownItem, missing));
    EXPECT_EQ(nullptr, missing);

    Cost covered(0, 10, 10, 0, 0);
    covered.AddItem(SpeedB, 5);
    EXPECT_TRUE(inventory().TryAvailable(covered, missing));
    EXPECT_EQ(nullptr, missing);
}

TEST_F(UserInventoryComponentTest, ConsumeTakesEverythingOrNothing) {
    inventory().AddItem(SpeedA, 2);
    inventory().AddItem(SpeedB, 1);

    // The first argument is time, which is not taken from the stock. The other four are food,
    // wood, iron and mana.
    Cost paid(60, 100, 200, 300, 400);
    paid.AddItem(SpeedA, 2);
    inventory().Consume(paid);
    EXPECT_EQ(900, inventory().Resource().food);
    EXPECT_EQ(800, inventory().Resource().wood);
    EXPECT_EQ(700, inventory().Resource().iron);
    EXPECT_EQ(600, inventory().Resource().mana);
    EXPECT_EQ(0, inventory().GetItemCount(SpeedA));

    inventory().AddItem(SpeedA, 2);
    const Snapshot before = Snapshot::Of(inventory());

    // Mana is one above the 600 left and comes last, so food, wood and iron would already be gone
    // if each part were checked only as it was taken.
    Cost shortMana(0, 10, 10, 10, 601);
    shortMana.AddItem(SpeedA, 1);
    ExpectCode(ExceptionCode::GeneralInsufficientResource, [&] { inventory().Consume(shortMana); });
    EXPECT_EQ(before, Snapshot::Of(inventory()));

    Cost shortItem(0, 10, 10, 10, 10);
    shortItem.AddItem(SpeedA, 1);
    // SpeedA is covered and has the lower id, so taking items one by one would remove it before
    // SpeedB fails.
    shortItem.AddItem(SpeedB, 2);
    ExpectInvalidItemCount([&] { inventory().Consume(shortItem); });
    EXPECT_EQ(before, Snapshot::Of(inventory()));

    Cost unknownItem(0, 10, 0, 0, 0);
    unknownItem.AddItem(SpeedA, 1);
    // The unknown id is the highest in the cost and must still be found before the food or SpeedA
    // is touched.
    unknownItem.AddItem(Unknown, 1);
    ExpectCode(ExceptionCode::ItemInvalidID, [&] { inventory().Consume(unknownItem); });
    EXPECT_EQ(before, Snapshot::Of(inventory()));

    // Resources are looked at before items: the resource code wins when both are short.
    Cost bothShort(0, 5000, 0, 0, 0);
    bothShort.AddItem(SpeedB, 9);
    ExpectCode(ExceptionCode::GeneralInsufficientResource, [&] { inventory().Consume(bothShort); });

    auto itemsOnly = std::make_shared<Cost::ItemMap>();
    itemsOnly->Add(SpeedA, 1);
    itemsOnly->Add(SpeedB, 5);
    // The overload that takes only items keeps the same rule: SpeedA stays although only SpeedB is
    // short.
    ExpectInvalidItemCount(
        [&] { inventory().Consume(ReadOnlySortedDictionary<int32_t, int32_t>(itemsOnly)); });
    EXPECT_EQ(before, Snapshot::Of(inventory()));

    // A null cost is accepted and takes nothing.
    inventory().Consume(std::shared_ptr<const Cost>());
    EXPECT_EQ(before, Snapshot::Of(inventory()));
}

TEST_F(UserInventoryComponentTest, DecreaseResourceChecksEveryPartFirst) {
    ExpectCode(ExceptionCode::GeneralInsufficientResource,
               [&] { inventory().DecreaseResource(Resource(10, 10, 10, 1001)); });
    EXPECT_EQ(1000, inventory().Resource().food);
    EXPECT_EQ(1000, inventory().Resource().wood);
    // Spending down to exactly 0 is allowed: 1000 food is taken from 1000.
    inventory().DecreaseResource(Resource(1000, 1, 2, 3));
    EXPECT_EQ(0, inventory().Resource().food);
    EXPECT_EQ(997, inventory().Resource().mana);
    inventory().DecreaseResource(std::shared_ptr<const Resource>());
}

TEST_F(UserInventoryComponentTest, IncreaseResourceByType) {
    // An amount for the invalid type is dropped without an error.
    inventory().IncreaseResource(ResourceType::Invalid, 500);
    inventory().IncreaseResource(ResourceType::Wood, 5);
    // A negative amount lowers the resource and may bring it to 0. One step further, as with the
    // 1001 food below, throws and changes nothing.
    inventory().IncreaseResource(ResourceType::Iron, -1000);
    EXPECT_EQ(1000, inventory().Resource().food);
    EXPECT_EQ(1005, inventory().Resource().wood);
    EXPECT_EQ(0, inventory().Resource().iron);
    ExpectCode(ExceptionCode::GeneralInsufficientResource,
               [&] { inventory().IncreaseResource(ResourceType::Food, -1001); });
    EXPECT_EQ(1000, inventory().Resource().food);

    inventory().IncreaseResource(Resource(1, 2, 3, 4));
    EXPECT_EQ(1001, inventory().Resource().food);
    EXPECT_EQ(1004, inventory().Resource().mana);
}

TEST_F(UserInventoryComponentTest, RefundRoundsTheScaledCostUp) {
    Cost cost(10, 3, 0, 0, 1);
    cost.AddItem(SpeedA, 3);
    // Half of 3 food, 1 mana and 3 items is 1.5, 0.5 and 1.5, which round up to 2, 1 and 2.
    inventory().Refund(cost, 0.5f);
    EXPECT_EQ(1002, inventory().Resource().food);
    EXPECT_EQ(1001, inventory().Resource().mana);
    EXPECT_EQ(2, inventory().GetItemCount(SpeedA));

    inventory().Refund(cost, 1.0f);
    EXPECT_EQ(1005, inventory().Resource().food);
    EXPECT_EQ(5, inventory().GetItemCount(SpeedA));

    // 0.3 x 1000 is 300 in single precision: 3 x 300 / 1000 rounds up to 1.
    inventory().Refund(cost, 0.3f);
    EXPECT_EQ(1006, inventory().Resource().food);

    Cost itemsOnly;
    // With no resource part the refund still returns the items: half of 3 rounds up to 2.
    itemsOnly.resource = nullptr;
    itemsOnly.AddItem(SpeedB, 3);
    inventory().Refund(itemsOnly, 0.5f);
    EXPECT_EQ(2, inventory().GetItemCount(SpeedB));

    const Snapshot before = Snapshot::Of(inventory());
    Cost unknown(0, 100, 0, 0, 0);
    unknown.AddItem(Unknown, 1);
    // The unknown item must be found before the 100 food is credited, so the stock stays as it
    // was.
    ExpectCode(ExceptionCode::ItemInvalidID, [&] { inventory().Refund(unknown, 1.0f); });
    EXPECT_EQ(before, Snapshot::Of(inventory()));
}

TEST_F(UserInventoryComponentTest, RefundOnlyResourceTruncatesAndSkipsItems) {
    Cost cost(10, 3, 5, 0, 0);
    cost.AddItem(SpeedA, 3);
    // Half of 3 food and 5 wood is 1.5 and 2.5, cut down to 1 and 2, where Refund() would give 2
    // and 3.
    inventory().RefundOnlyResource(cost, 0.5f);
    EXPECT_EQ(1001, inventory().Resource().food);
    EXPECT_EQ(1002, inventory().Resource().wood);
    EXPECT_EQ(0, inventory().GetItemCount(SpeedA));

    Cost noResource;
    noResource.resource = nullptr;
    inventory().RefundOnlyResource(noResource, 0.5f);
    EXPECT_EQ(1001, inventory().Resource().food);
}

TEST_F(UserInventoryComponentTest, GoldIsSpentFreeFirst) {
    // The first number is paid gold and the second is free gold.
    inventory().Deposit(Gold(10, 5));
    EXPECT_EQ(10, inventory().GetPaidGold());
    EXPECT_EQ(5, inventory().GetFreeGold());
    EXPECT_EQ(15, inventory().Gold());

    // The 5 free gold go first and the other 2 come from the paid gold, which leaves 8.
    inventory().PayGold(7, false, false);
    EXPECT_EQ(8, inventory().GetPaidGold());
    EXPECT_EQ(0, inventory().GetFreeGold());

    // Three refusals in a row: a negative payment, one above the 8 held, and a deposit with a
    // negative part even though its sum is positive. The balance stays 8 after all of them.
    ExpectCode(ExceptionCode::GeneralInvalidGoldPay, [&] { inventory().PayGold(-1, false, false); });
    ExpectCode(ExceptionCode::GeneralInsufficientCash, [&] { inventory().PayGold(9, false, false); });
    ExpectCode(ExceptionCode::GeneralInvalidGoldDeposit, [&] { inventory().DepositGold(-1, 5); });
    EXPECT_EQ(8, inventory().Gold());

    // The second argument lets the balance go below zero, 8 - 9 = -1. The third is false, so the
    // used gold statistic stays at 0.
    inventory().PayGold(9, true, false);
    EXPECT_EQ(-1, inventory().GetPaidGold());
    EXPECT_EQ(0, user->Statistics().Get(GameStatistics::UsedGold));

    // The debt counts in the total: -1 + 20 = 19, and paying 6 leaves 13. With the third argument
    // true, those 6 enter the statistic.
    inventory().DepositGold(0, 20);
    inventory().PayGold(6, false, true);
    EXPECT_EQ(13, inventory().Gold());
    EXPECT_EQ(6, user->Statistics().Get(GameStatistics::UsedGold));
}

TEST_F(UserInventoryComponentTest, RewardGrantsGoldResourcesAndItems) {
    user->General().SetStartingValues();
    const int32_t level = user->General().Level();
    const int32_t exp = user->General().Exp();
    Reward reward(50, 100, std::make_shared<Resource>(500, 0, 0, 0), SpeedA, 2);
    inventory().Reward(reward);
    // Accepts a change in either value, so the check does not depend on where the sample level
    // thresholds lie.
    EXPECT_TRUE(user->General().Level() != level || user->General().Exp() != exp);
    // Gold from a reward is credited as free gold; the paid balance stays at 0.
    EXPECT_EQ(100, inventory().GetFreeGold());
    EXPECT_EQ(0, inventory().GetPaidGold());
    EXPECT_EQ(1500, inventory().Resource().food);
    EXPECT_EQ(2, inventory().GetItemCount(SpeedA));

    Reward broken(0, 100, std::make_shared<Resource>(500, 0, 0, 0), SpeedA, 1);
    // Added next to a valid item, so a reward paid out part by part would already have given gold
    // and food before reaching it.
    broken.items->Add(Unknown, 1);
    const Snapshot before = Snapshot::Of(inventory());
    ExpectCode(ExceptionCode::ItemInvalidID, [&] { inventory().Reward(broken); });
    EXPECT_EQ(before, Snapshot::Of(inventory()));

    Reward bare;
    // Missing parts are skipped and the gold is still paid: 100 + 3 = 103.
    bare.resource = nullptr;
    bare.items = nullptr;
    bare.gold = 3;
    inventory().Reward(bare);
    EXPECT_EQ(103, inventory().GetFreeGold());
}

TEST_F(UserInventoryComponentTest, SubCurrenciesAreItems) {
    inventory().AddSubCurrency(ItemCurrencyTrait::Spirit, 5);
    // The currency has no balance of its own. It is the count of its item, so both ways of reading
    // agree.
    EXPECT_EQ(5, inventory().GetItemCount(SpiritItem));
    EXPECT_EQ(5, inventory().GetSubCurrency(ItemCurrencyTrait::Spirit));

    // A kind the table has no currency item for.
    EXPECT_EQ(0, inventory().GetSubCurrency(ItemCurrencyTrait::RelicOfKnowledge));
    ExpectCode(ExceptionCode::ItemInvalidID,
               [&] { inventory().AddSubCurrency(ItemCurrencyTrait::RelicOfKnowledge, 1); });
}

TEST_F(UserInventoryComponentTest, GatheringNeedsCastleLevelForIronAndMana) {
    // Expected values are derived from the user's real castle level, so the test holds whatever
    // level the builder gives: iron from level 10, mana from level 15.
    const int32_t castle = user->City().CastleLevel();
    EXPECT_FALSE(inventory().CanGather(PlantationTrait::Invalid));
    for (auto trait : {PlantationTrait::Food, PlantationTrait::Wood, PlantationTrait::Gold,
                       PlantationTrait::Dungeon, PlantationTrait::HeroXP})
        EXPECT_TRUE(inventory().CanGather(trait)) << static_cast<int32_t>(trait);
    EXPECT_EQ(castle >= 10, inventory().CanGather(PlantationTrait::Iron));
    EXPECT_EQ(castle >= 15, inventory().CanGather(PlantationTrait::Mana));
}

// Does without the fixture, whose SetUp overwrites the resources with 1000 each.
TEST(UserInventoryStartingValuesTest, NewPlayerStock) {
    const DateTime now = Testing::UserBuilder::DefaultNow();
    // Keeps the clock fixed to the end of the test, so the purchase time stored by
    // SetStartingValues() can be compared exactly.
    const Testing::PinnedClock pinned([now] { return now; });
    auto user = Testing::UserBuilder().Build();
    auto& inventory = user->Inventory();
    int added = 0;
    // Installed before the starting values are set, so the count of 0 below shows that the first
    // stock is given without calling the listener.
    inventory.ItemAdd = [&](int32_t) { ++added; };
    inventory.SetStartingValues();

    EXPECT_EQ(Gold(500, 0), inventory.gold);
    EXPECT_EQ(10000, inventory.Resource().food);
    EXPECT_EQ(10000, inventory.Resource().wood);
    EXPECT_EQ(2000, inventory.Resource().iron);
    EXPECT_EQ(500, inventory.Resource().mana);
    EXPECT_EQ(1, inventory.GetItemCount(1650003));
    EXPECT_EQ(40, inventory.GetItemCount(1680001));
    EXPECT_EQ(1, inventory.GetItemCount(1650012));
    EXPECT_EQ(0, added);
    EXPECT_EQ(now, inventory.LastPurchaseChipTime());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
