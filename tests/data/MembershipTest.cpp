/*
 * Checks membership rows and their benefits: the ordering of first rewards at load, the first paid
 * gold derived from that order, the choice of a row by trait, and the modifier that a benefit
 * looks up for itself. The rows come from a memory loader and the lookups are static. The last
 * test also needs the modifier table, because a benefit stores only a trait and a value and finds
 * the modifier through that table.
 */
#include "data/Membership.h"

#include <gtest/gtest.h>

#include "data/InvalidDataException.h"
#include "data/Modifier.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// Gold takes the paid amount first and the free amount second: Gold(500, 0) is all paid, Gold(0,
// 100) all free.
std::shared_ptr<MembershipReward> Benefit(int32_t order, Gold gold, int32_t itemId = 0) {
    auto benefit = std::make_shared<MembershipReward>();
    benefit->order = order;
    benefit->gold = gold;
    benefit->itemID = itemId;
    return benefit;
}

// Leaving out firstRewards makes a row with no list at all, which must stay distinct from a row
// with a list.
std::shared_ptr<Membership> MembershipRow(int32_t id, MembershipTrait trait, bool shown,
                                std::optional<Membership::RewardList> firstRewards = std::nullopt) {
    auto row = std::make_shared<Membership>();
    row->id = id;
    row->productID = "skarvo.membership." + std::to_string(id);
    row->membershipTrait = trait;
    row->isShow = shown;
    row->dailyGold = Gold(0, 50);
    row->firstRewards = std::move(firstRewards);
    return row;
}

// The row must have a reward list, since the optional is dereferenced without a check.
std::vector<int32_t> OrdersOf(const Membership& row) {
    std::vector<int32_t> orders;
    for (const auto& benefit : *row.FirstRewards())
        orders.push_back(benefit->Order());
    return orders;
}

} // namespace

TEST(MembershipTest, BenefitsAreOrderedAndTheFirstPaidGoldFound) {
    ScopedMemoryLoader loader;
    // Order 1 carries only free gold, so the paid gold of order 2 is the first.
    loader->PutRows<Membership>(
        "Membership", {MembershipRow(1, MembershipTrait::Weekly, true,
                           Membership::RewardList{Benefit(3, Gold(500, 0)), Benefit(1, Gold(0, 100)),
                                                  Benefit(2, Gold(200, 0), 77)}),
                       MembershipRow(2, MembershipTrait::Monthly, true,
                           Membership::RewardList{Benefit(2, Gold(0, 0), 11), Benefit(1, Gold(0, 0), 12),
                                                  Benefit(1, Gold(0, 0), 13)}),
                       MembershipRow(3, MembershipTrait::Monthly, true)});
    Membership::LoadData("Membership");

    const auto weekly = Membership::Get(1);
    EXPECT_EQ(OrdersOf(*weekly), (std::vector<int32_t>{1, 2, 3}));
    // The list was given in the order 3, 1, 2. Taken in file order the first paid gold would be
    // 500; after sorting, order 1 has none and order 2 gives 200.
    EXPECT_EQ(weekly->FirstPaidGold(), 200);
    EXPECT_EQ(weekly->DailyGold(), Gold(0, 50));

    // Equal orders keep their file order; without paid gold FirstPaidGold stays 0.
    const auto monthly = Membership::Get(2);
    std::vector<int32_t> items;
    for (const auto& benefit : *monthly->FirstRewards())
        items.push_back(benefit->ItemID());
    // Items 12 and 13 share order 1 and move ahead of item 11 with order 2, without changing
    // places between themselves. This needs a stable sort.
    EXPECT_EQ(items, (std::vector<int32_t>{12, 13, 11}));
    EXPECT_EQ(monthly->FirstPaidGold(), 0);
    // A row without a list does not get an empty one on load.
    EXPECT_FALSE(Membership::Get(3)->FirstRewards());

    loader->PutRows<Membership>("Broken",
                                {MembershipRow(4, MembershipTrait::Weekly, true, Membership::RewardList{nullptr})});
    // One null benefit fails the whole load, and row 1 of the earlier table is still found.
    EXPECT_THROW(Membership::LoadData("Broken"), InvalidDataException);
    EXPECT_TRUE(Membership::Get(1));
}

TEST(MembershipTest, ByTraitTakesTheFirstShownRow) {
    ScopedMemoryLoader loader;
    loader->PutRows<Membership>(
        "Membership", {MembershipRow(10, MembershipTrait::Monthly, false), MembershipRow(11, MembershipTrait::Weekly, true),
                       MembershipRow(12, MembershipTrait::Monthly, true), MembershipRow(13, MembershipTrait::Monthly, true)});
    Membership::LoadData("Membership");
    // Row 10 is the first monthly one but is not shown, and 13 comes after 12, so 12 is the
    // answer.
    EXPECT_EQ(Membership::Get(MembershipTrait::Monthly)->ID(), 12);
    EXPECT_EQ(Membership::Get(MembershipTrait::Weekly)->ID(), 11);
    EXPECT_FALSE(Membership::Get(MembershipTrait::Invalid));
    // Lookup by id ignores isShow: the hidden row is still found.
    EXPECT_EQ(Membership::Get(10)->ID(), 10);
}

TEST(MembershipTest, BenefitModifierIsReadOnceAndKept) {
    ScopedMemoryLoader loader;
    auto modifier = std::make_shared<Modifier>();
    modifier->trait = ModifierTrait::ProductionFoodRate;
    loader->PutRows<Modifier>("Modifier", {modifier});
    Modifier::LoadData("Modifier");

    MembershipReward benefit;
    benefit.modifierTrait = ModifierTrait::ProductionFoodRate;
    benefit.modifierValue = 150;
    // The first read finds the modifier by trait and keeps it with the value 150. The modifier
    // table therefore has to be loaded before this call.
    const ModifierValue first = benefit.ModifierValue();
    ASSERT_TRUE(first.Modifier());
    EXPECT_EQ(first.Modifier()->Trait(), ModifierTrait::ProductionFoodRate);
    EXPECT_EQ(first.Value(), 150);

    // A reloaded modifier table does not change the pair already read.
    loader->PutRows<Modifier>("Modifier", {std::make_shared<Modifier>(*modifier)});
    Modifier::LoadData("Modifier");
    // The reloaded row is a copy with equal content but a different object, so comparing pointers
    // tells whether the benefit looked it up again.
    EXPECT_EQ(benefit.ModifierValue().Modifier(), first.Modifier());
    EXPECT_NE(Modifier::Get(ModifierTrait::ProductionFoodRate), first.Modifier());

    // A benefit left at its defaults gives a pair without a modifier and with value 0, not an
    // exception.
    MembershipReward none;
    EXPECT_FALSE(none.ModifierValue().Modifier());
    EXPECT_EQ(none.ModifierValue().Value(), 0);
    // Empties the static modifier table so that the row made here does not reach later tests.
    loader->PutRows<Modifier>("Modifier", {});
    Modifier::LoadData("Modifier");
}
