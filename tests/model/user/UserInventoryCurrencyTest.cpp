/*
 * Checks how a user's inventory handles plunder, wild growth, spirit and chips, by calling the
 * rules on small inputs and comparing exact amounts. The first plunder tests pass amounts straight
 * to a static calculation, while the later sections act on a built user whose status values,
 * counters and items feed the result. Spirit and chips keep a daily count that is reset by
 * comparing a stored time with the present day, so those fixtures set the day before acting.
 * Replaced data tables are held by scoped objects, which must live as long as the code that reads
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/MathHelper.h"
#include "core/SortedDictionary.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Item.h"
#include "data/ModifierTraitComparer.h"
#include "data/Troop.h"
#include "data/TroopFamily.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using UserComponents::UserInventoryComponent;
using Counts = SortedDictionary<int32_t, int32_t>;

// GainSpirit adds its result to the count of this item, so the spirit tests check the return value
// and the item count together.
constexpr int32_t SpiritItem = 1700002;
constexpr int32_t ChipItem = 1700003;

using Testing::ExpectCode;

// Builds the dictionary on the heap and hands it over as a shared pointer, because the read-only
// view is constructed from one. GainSpirit takes its dead troops in this form, as troop id to
// count.
ReadOnlySortedDictionary<int32_t, int32_t> View(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
    auto map = std::make_shared<Counts>();
    for (const auto& [id, count] : pairs)
        map->Add(id, count);
    return map;
}

// --- Plunder ---------------------------------------------------------------------------------------------

int64_t Weighted(const Resource& r) {
    // Sample weights: food 1, wood 1, iron 5, mana 10.
    return int64_t{r.food} + r.wood + 5 * int64_t{r.iron} + 10 * int64_t{r.mana};
}

TEST(UserInventoryPlunderTest, BuildingsShareAloneWhenItFillsTheCapacity) {
    // The waiting amounts below are picked for this ratio, so a changed ratio stops the test here
    // instead of giving confusing amounts later.
    ASSERT_EQ(300, UserInventoryComponent::PlunderResourceBuildingRatio());
    // After the 300/1000 ratio: food 1000, iron 100, a weight of 1500.
    Resource waiting;
    // 3334 x 300 / 1000 is 1000.2 and 334 x 300 / 1000 is 100.2, which truncate to the round 1000
    // and 100.
    waiting.food = 3334;
    waiting.iron = 334;
    Resource stored(5000, 5000, 5000, 5000);
    Resource owned, total;
    UserInventoryComponent::CalculatePlunder(waiting, stored, Resource(), 1000, owned, total);
    // The buildings' weight of 1500 already exceeds the capacity of 1000, so no room is left for
    // the 5000 of each stored resource.
    EXPECT_TRUE(owned.IsEmpty());
    EXPECT_EQ(666, total.food); // 1000 x 1000 / 1500
    EXPECT_EQ(0, total.wood);
    EXPECT_EQ(66, total.iron); // 100 x 1000 / 1500
    // Rounding down keeps the load within the capacity: 666 + 5 x 66 = 996.
    EXPECT_LE(Weighted(total), 1000);
}

// Stock can be taken only above its protection, and is scaled down in proportion when its weight
// exceeds the room. The last part adds a buildings' share to show that it uses up capacity first.
TEST(UserInventoryPlunderTest, StoredResourcesAboveProtectionFillTheRoomLeft) {
    struct Case {
        const char* name;
        int32_t capacity;
        Resource stored, protection;
        Resource owned;
    };
    const std::vector<Case> cases = {
        // Food below its protection gives 0, never a negative amount; the rest fits whole.
        {"fits whole", 10000, Resource(100, 300, 20, 0), Resource(500, 0, 0, 0), Resource(0, 300, 20, 0)},
        // Weight 1000 + 500 for a room of 300: each amount x 300 / 1500.
        {"scaled to the room", 300, Resource(1000, 0, 100, 0), Resource(), Resource(200, 0, 20, 0)},
        // Mana 300,000,000 weighs 3,000,000,000, beyond 32 bits.
        {"weight beyond 32 bits", 1000, Resource(0, 0, 0, 300'000'000), Resource(), Resource(0, 0, 0, 100)},
    };
    for (const auto& c : cases) {
        Resource owned, total;
        // With nothing waiting in buildings, the total must equal the part taken from the owned
        // stock.
        UserInventoryComponent::CalculatePlunder(Resource(), c.stored, c.protection, c.capacity, owned,
                                                 total);
        EXPECT_EQ(c.owned.food, owned.food) << c.name;
        EXPECT_EQ(c.owned.wood, owned.wood) << c.name;
        EXPECT_EQ(c.owned.iron, owned.iron) << c.name;
        EXPECT_EQ(c.owned.mana, owned.mana) << c.name;
        EXPECT_EQ(owned.food, total.food) << c.name;
        EXPECT_EQ(owned.mana, total.mana) << c.name;
        // The scaled cases land exactly on the limit: 200 + 5 x 20 = 300, and 10 x 100 = 1000.
        EXPECT_LE(Weighted(total), c.capacity) << c.name;
    }

    // Buildings' share first, then the stock fills what is left.
    Resource waiting;
    waiting.food = 1000; // 300 after the ratio
    Resource owned, total;
    // The buildings' 300 leaves 500 - 300 = 200 of room, so the stock of 1000 shrinks to 1000 x
    // 200 / 1000 = 200 and the total becomes 300 + 200.
    UserInventoryComponent::CalculatePlunder(waiting, Resource(1000, 0, 0, 0), Resource(), 500, owned, total);
    EXPECT_EQ(200, owned.food);
    EXPECT_EQ(500, total.food);
}

TEST(UserInventoryPlunderTest, NoCapacityCarriesNothing) {
    // A negative capacity must behave like zero; used as a scaling factor it would turn the
    // amounts negative.
    for (int32_t capacity : {0, -5}) {
        Resource waiting(0, 0, 0, 0);
        // The outputs start at 1 so that the checks prove they are overwritten even when nothing
        // is carried.
        Resource owned(1, 1, 1, 1), total(1, 1, 1, 1);
        UserInventoryComponent::CalculatePlunder(waiting, Resource(10, 10, 10, 10), Resource(), capacity,
                                                 owned, total);
        EXPECT_TRUE(owned.IsEmpty());
        EXPECT_TRUE(total.IsEmpty());
    }
    auto user = Testing::UserBuilder().Build();
    user->Inventory().resource = Resource(10, 10, 10, 10);
    std::shared_ptr<Resource> owned, total;
    // This form fills two shared pointers. Both must be set even for zero capacity, so a caller
    // can read them without a null check.
    user->Inventory().GetPlunderAmount(0, owned, total);
    ASSERT_TRUE(owned && total);
    EXPECT_TRUE(owned->IsEmpty());
    EXPECT_TRUE(total->IsEmpty());
}

TEST(UserInventoryPlunderTest, DefenderStockStaysUntouched) {
    auto user = Testing::UserBuilder().Build();
    user->Inventory().resource = Resource(400, 400, 0, 0);
    std::shared_ptr<Resource> owned, total;
    user->Inventory().GetPlunderAmount(100, owned, total);
    ASSERT_TRUE(owned && total);
    // Only the upper bound is checked, because the exact split also depends on the protection that
    // applies to this user.
    EXPECT_LE(Weighted(*total), 100);
    // Computing the plunder does not take it: the defender's amounts must still be the 400 set
    // above.
    EXPECT_EQ(400, user->Inventory().Resource().food);
    EXPECT_EQ(400, user->Inventory().Resource().wood);
}

// --- Wild growth -----------------------------------------------------------------------------------------

using Abilities = SortedDictionary<ModifierTrait, int32_t, ModifierTraitComparer>;

TEST(UserInventoryWildGrowthTest, GrantsRatesOfTheProductionAndReturnsThem) {
    auto user = Testing::UserBuilder().Build();
    auto& inventory = user->Inventory();
    inventory.resource = Resource(100, 100, 100, 100);
    user->Status().UpdateValue(ModifierTrait::ProductionFoodValue, 1, 4000);
    user->Status().UpdateValue(ModifierTrait::ProductionManaValue, 1, 900);
    // The expected amounts start from the final status value, not from the 4000 and 900 written
    // above, so other contributions to that value do not break the test. With a final value of
    // 4000, a rate of 250 gives 4000 x 250 / 1000 = 1000.
    const int32_t food =
        MathHelper::MulDiv(user->Status().GetFinalValue(ModifierTrait::ProductionFoodValue), 250, 1000);
    const int32_t mana =
        MathHelper::MulDiv(user->Status().GetFinalValue(ModifierTrait::ProductionManaValue), 1000, 1000);

    // With zero production the comparisons below would hold even if nothing were granted.
    ASSERT_GT(food, 0);
    ASSERT_GT(mana, 0);
    // The production trait among the abilities is not a rate, so its 999 must have no effect. Wood
    // has no rate here and must stay at 100.
    Abilities abilities{{ModifierTrait::ProductionFoodValue, 999},
                        {ModifierTrait::DivinePowerFoodRate, 250},
                        {ModifierTrait::DivinePowerManaRate, 1000}};
    auto reward = inventory.WildGrowth(abilities);
    ASSERT_TRUE(reward && reward->Resource());
    EXPECT_EQ(food, reward->Resource()->food);
    EXPECT_EQ(0, reward->Resource()->wood);
    EXPECT_EQ(mana, reward->Resource()->mana);
    EXPECT_EQ(100 + food, inventory.Resource().food);
    EXPECT_EQ(100, inventory.Resource().wood);
    EXPECT_EQ(100 + mana, inventory.Resource().mana);
    EXPECT_EQ(0, reward->Gold());
}

// The grant is all or nothing. Food alone would rise by half its production, but the wood loss
// from an empty stock must raise the exception before either amount changes.
TEST(UserInventoryWildGrowthTest, NegativeRateGrantsNothingWhenAResourceWouldDropBelowZero) {
    auto user = Testing::UserBuilder().Build();
    auto& inventory = user->Inventory();
    user->Status().UpdateValue(ModifierTrait::ProductionFoodValue, 1, 4000);
    user->Status().UpdateValue(ModifierTrait::ProductionWoodValue, 1, 4000);
    Abilities abilities{{ModifierTrait::DivinePowerFoodRate, 500},
                        {ModifierTrait::DivinePowerWoodRate, -1000}};
    // A rate of -1000 takes away one full production, so wood production must be positive for the
    // stock to fall below zero.
    ASSERT_GT(user->Status().GetFinalValue(ModifierTrait::ProductionWoodValue), 0);
    ExpectCode(ExceptionCode::GeneralInsufficientResource, [&] { inventory.WildGrowth(abilities); });
    EXPECT_EQ(0, inventory.Resource().food);
    EXPECT_EQ(0, inventory.Resource().wood);
}

// --- Spirit ----------------------------------------------------------------------------------------------

// One troop family with tiers 3, 4 and 5 in place of the sample troops for the duration of a test.
class ScopedTroops {
public:
    static constexpr int32_t Tier3 = 4090101;
    static constexpr int32_t Tier4 = 4090102;
    static constexpr int32_t Tier5 = 4090103;

    // Replaces the troop table with a single family, so an id outside the three tiers counts as
    // unknown.
    ScopedTroops() {
        auto family = std::make_shared<TroopFamily>();
        family->id = 4090100;
        family->category = TroopCategory::Infantry;
        std::vector<std::shared_ptr<const Troop>> tiers;
        // The powers are chosen around the unit of 30: 59 is just short of two units and 30 is
        // exactly one. Tier 3 has 40, so 100 of them would yield 133 units if their tier were not
        // excluded.
        for (auto [id, tier, power] :
             {std::tuple{Tier3, 3, 40}, std::tuple{Tier4, 4, 59}, std::tuple{Tier5, 5, 30}}) {
            auto troop = std::make_shared<Troop>();
            troop->id = id;
            troop->tier = tier;
            troop->power = power;
            troop->cost = std::make_shared<Cost>();
            tiers.push_back(troop);
        }
        family->tierTroops = tiers;
        tables_.Replace<TroopFamily, Troop>("Troop", {family});
    }

private:
    Testing::ScopedTables tables_;
};

class UserInventorySpiritTest : public ::testing::Test {
protected:
    void SetUp() override {
        user = Testing::UserBuilder().Build();
        today = user->Date();
        // Marking the count as already reset today keeps the lazy reset from clearing values that
        // a test writes to spiritGainedToday.
        inventory().spiritGainedResetTime = today;
    }
    UserInventoryComponent& inventory() { return user->Inventory(); }

    // Declared before the user, so the troop table is in place when SetUp builds the user and is
    // still there when the user is destroyed.
    ScopedTroops troops;
    std::shared_ptr<User> user;
    int32_t today = 0;
};

// The power of counted troops is summed, divided by 30 and truncated, and only then raised by the
// rate. The order shows in the last case: 148 / 30 gives 4 and then 6, whereas applying the rate
// first would give 222 / 30 = 7.
TEST_F(UserInventorySpiritTest, OnlyTierFourAndUpCountInUnitsOfThirty) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> dead;
        int32_t rate;
        int32_t gain;
    };
    const std::vector<Case> cases = {
        {"tier 3 only", {{ScopedTroops::Tier3, 100}}, 0, 0},
        {"power 59 is one unit", {{ScopedTroops::Tier4, 1}}, 0, 1},
        {"no troop counted", {{ScopedTroops::Tier4, 0}, {ScopedTroops::Tier5, 0}}, 0, 0},
        {"unknown troops are skipped", {{4099999, 50}, {ScopedTroops::Tier5, 1}}, 0, 1},
        // (59 x 2 + 30) / 30 = 4 units, x 1500 / 1000 = 6.
        {"converge rate", {{ScopedTroops::Tier4, 2}, {ScopedTroops::Tier5, 1}}, 500, 6},
    };
    for (const auto& c : cases) {
        // The cases share one user, so the daily count is cleared for each, while the item count
        // keeps growing and is compared with its value before the call.
        inventory().spiritGainedToday = 0;
        const int32_t before = inventory().GetItemCount(SpiritItem);
        EXPECT_EQ(c.gain, inventory().GainSpirit(View(c.dead), 1000, c.rate)) << c.name;
        EXPECT_EQ(before + c.gain, inventory().GetItemCount(SpiritItem)) << c.name;
        EXPECT_EQ(c.gain, inventory().spiritGainedToday) << c.name;
    }
}

TEST_F(UserInventorySpiritTest, DailyCapAndLazyReset) {
    const auto dead = View({{ScopedTroops::Tier4, 10}}); // 590 power: 19 units

    inventory().spiritGainedToday = 995;
    // Only 1000 - 995 = 5 of the 19 units fit under the cap, and the next call finds no room at
    // all.
    EXPECT_EQ(5, inventory().GainSpirit(dead, 1000, 0));
    EXPECT_EQ(1000, inventory().spiritGainedToday);
    EXPECT_EQ(0, inventory().GainSpirit(dead, 1000, 0));
    EXPECT_EQ(5, inventory().GetItemCount(SpiritItem));

    // The first battle of a new day starts the count again.
    inventory().spiritGainedResetTime = today - 1;
    // The count stood at the cap of 1000, so the full 19 can be granted only if the reset happens
    // before the remaining room is worked out.
    EXPECT_EQ(19, inventory().GainSpirit(dead, 1000, 0));
    EXPECT_EQ(today, inventory().spiritGainedResetTime);
    EXPECT_EQ(19, inventory().spiritGainedToday);

    // Too little power looks at nothing, not even the day.
    inventory().spiritGainedResetTime = today - 1;
    EXPECT_EQ(0, inventory().GainSpirit(View({{ScopedTroops::Tier5, 0}}), 1000, 0));
    EXPECT_EQ(today - 1, inventory().spiritGainedResetTime);
    EXPECT_EQ(19, inventory().spiritGainedToday);

    // A cap of zero and a view without any dictionary both yield zero instead of failing.
    EXPECT_EQ(0, inventory().GainSpirit(dead, 0, 0));
    EXPECT_EQ(0, inventory().GainSpirit(ReadOnlySortedDictionary<int32_t, int32_t>(), 1000, 0));
}

TEST_F(UserInventorySpiritTest, StatusSuppliesCapAndRate) {
    inventory().spiritGainedToday = 7;
    const int32_t cap = user->Status().Item(ModifierTrait::CapacityHeroSpiritValue);
    EXPECT_EQ(cap - 7, inventory().RemainingSpirit());
    // The short overload must match this call, which passes the cap and rate from the status by
    // hand.
    const int32_t expected = inventory().GainSpirit(
        View({{ScopedTroops::Tier4, 10}}), cap, user->Status().Item(ModifierTrait::IncreaseSoulConvergeRate));
    // The first call raised the count, so it is put back to 7 to give the second call the same
    // room.
    inventory().spiritGainedToday = 7;
    EXPECT_EQ(expected, inventory().GainSpirit(View({{ScopedTroops::Tier4, 10}})));
}

// --- Chips -----------------------------------------------------------------------------------------------

class UserInventoryChipTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = Testing::UserBuilder::DefaultNow();
        user = Testing::UserBuilder().Build();
    }
    UserInventoryComponent& inventory() { return user->Inventory(); }

    DateTime now;
    std::shared_ptr<User> user;
    // The clock callback reads the member now, so a test moves time by assigning to it. The member
    // is declared after now, so it is destroyed first and does not outlive what it reads.
    Testing::PinnedClock pinned{[this] { return now; }};
};

// The price is 100 + 50 x the purchases of the day, with the count held at 3: 150, 200, 250 and
// then 250 again.
TEST_F(UserInventoryChipTest, PriceRisesPerPurchaseOfTheDayUpToTheMaximum) {
    ASSERT_EQ(100, UserInventoryComponent::ChipStartingPrice());
    ASSERT_EQ(50, UserInventoryComponent::ChipPriceIncreased());
    ASSERT_EQ(3, UserInventoryComponent::ChipMaxIncreasedNumber());

    // Yesterday's count does not raise today's price; the first purchase of today sets it to 1.
    inventory().lastPurchaseChipTime = now.AddDays(-1);
    inventory().purchaseChipCount = 3;
    EXPECT_EQ(100, inventory().GetChipPrice());

    std::vector<int32_t> prices;
    for (int i = 0; i < 5; ++i) {
        inventory().PurchasedChip();
        prices.push_back(inventory().GetChipPrice());
        if (i == 0) {
            EXPECT_EQ(1, inventory().PurchaseChipCount());
        }
    }
    EXPECT_EQ((std::vector<int32_t>{150, 200, 250, 250, 250}), prices);
    EXPECT_EQ(3, inventory().PurchaseChipCount());
    // Purchases past the maximum still deliver: five of them bring 1000 chips each although the
    // count stops at 3.
    EXPECT_EQ(5000, inventory().GetItemCount(ChipItem));
    EXPECT_EQ(now, inventory().LastPurchaseChipTime());

    now = now.AddDays(1);
    EXPECT_EQ(100, inventory().GetChipPrice());
}

TEST_F(UserInventoryChipTest, ConsumingChips) {
    inventory().AddItem(ChipItem, 1000);
    // One chip more than the balance is refused as a whole, with nothing deducted.
    ExpectCode(ExceptionCode::GeneralInsufficientChip, [&] { inventory().ConsumeChips(1001); });
    EXPECT_EQ(1000, inventory().GetSubCurrency(ItemCurrencyTrait::Chip));
    inventory().ConsumeChips(400);
    EXPECT_EQ(600, inventory().GetSubCurrency(ItemCurrencyTrait::Chip));
    // A negative amount is rejected, since subtracting it would raise the balance.
    EXPECT_THROW(inventory().ConsumeChips(-5), ArgumentException);
    EXPECT_EQ(600, inventory().GetSubCurrency(ItemCurrencyTrait::Chip));

    std::shared_ptr<const Item> chip;
    EXPECT_TRUE(inventory().TryGetChipItem(chip));
    ASSERT_NE(nullptr, chip);
    EXPECT_EQ(ChipItem, chip->ID());
}

TEST_F(UserInventoryChipTest, WithoutAChipItemEveryChipRuleFails) {
    std::vector<std::shared_ptr<Item>> rows;
    // The remaining rows are copied into a new list before the table is replaced, so nothing is
    // read from the table while it changes.
    for (const auto& row : Item::All()) {
        if (row->ID() != ChipItem) rows.push_back(std::make_shared<Item>(*row));
    }
    Testing::ScopedTables tables;
    tables.Replace<Item>("Item", rows);
    std::shared_ptr<const Item> chip;
    // Despite its Try prefix, the lookup throws when the item table has no chip row.
    ExpectCode(ExceptionCode::ItemInvalidID, [&] { inventory().TryGetChipItem(chip); });
    ExpectCode(ExceptionCode::ItemInvalidID, [&] { inventory().PurchasedChip(); });
    // The balance is zero too, yet the error is the invalid item, so the item is looked up before
    // the balance is judged.
    ExpectCode(ExceptionCode::ItemInvalidID, [&] { inventory().ConsumeChips(1); });
    // The failed purchase must leave the count alone, and reading the chip balance gives 0 instead
    // of throwing.
    EXPECT_EQ(0, inventory().PurchaseChipCount());
    EXPECT_EQ(0, inventory().GetSubCurrency(ItemCurrencyTrait::Chip));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
