/*
 * Tests a user's equipment: owned items, the presets that wear them, crafting, and the chances and
 * costs of reinforcing. Table rows are added once for the suite, while the user is built anew for
 * each test, so items and presets do not carry over. Many tests place items straight into the
 * owned map with Own or OwnSet, then wear them or offer them as materials. The chance tests
 * compare whole quality-to-chance maps with figures worked out by hand from the sample recipes and
 * qualities.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/EquipmentQuality.h"
#include "data/EquipmentRecipe.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/PremadeEquipment.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// The same values go into the rows for materials 1720001 and 1720004, so the modifier sums can be
// traced back to the materials an item was made from.
constexpr auto Attack = static_cast<ModifierTrait>(79);
constexpr auto Defence = static_cast<ModifierTrait>(14);
constexpr int32_t PremadeItem = 1690001;
// Has an item row of the premade kind but no PremadeEquipment row, the case in which
// AddPremadeEquipment must throw.
constexpr int32_t PremadeItemWithoutRow = 1690002;
constexpr int32_t PointlessRecipe = 2619999; // no material units, so its grades are worth no points

std::shared_ptr<Item> ItemRow(int32_t id, ItemTrait trait,
                              ModifierTrait equipmentTrait = ModifierTrait::None) {
    auto row = std::make_shared<Item>();
    row->id = id;
    row->trait = trait;
    row->equipmentModifierTrait = equipmentTrait;
    return row;
}

// The two weights serve different sums: the multiplier scales an item's reinforce points and its
// share of the cost, the contribution weighs a grade in the craft chances.
std::shared_ptr<EquipmentQuality> QualityRow(int32_t quality, int32_t multiplier, float contribution) {
    auto row = std::make_shared<EquipmentQuality>();
    row->quality = quality;
    row->multiplier = multiplier;
    row->contribution = contribution;
    return row;
}

using Testing::ExpectCode;

// Sample recipes (2610200 weapon level 1, 2 units, 10 Zuvirurir; 2610201 helmet level 5, 4 units, 50;
// 2610202 armor level 10, 6 units, 100; 2610203 tome) and qualities 1..5 (multipliers 1, 2, 4, 8, 16,
// contributions 1, 2.5, 6, 15, 40), plus: materials 1720001 (trait 79) and 1720004 (trait 14), a premade
// helmet item, qualities 6 and 7 without weight and 8 and 9 with multiplier 110, a recipe without material
// units, and the quality constants (top quality 5, 10 points per unit).
class UserEquipmentComponentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto premade = std::make_shared<PremadeEquipment>();
        premade->itemID = PremadeItem;
        premade->recipeID = 2610201;
        premade->quality = 3;
        premade->premadeMaterialID = std::vector<int32_t>{1720001, 1720004};
        auto pointless = std::make_shared<EquipmentRecipe>(*EquipmentRecipe::Get(2610200));
        // The row is a copy, so sample recipe 2610200 keeps its own id, slot and unit count. With
        // no units the points come to 0 x multiplier x 10 = 0 at any quality.
        pointless->id = PointlessRecipe;
        pointless->slot = EquipmentSlot::Cape;
        pointless->minimumMaterial = 0;
        tables = std::make_unique<Testing::ScopedTables>();
        tables
            ->Extend<Item>("Item", {ItemRow(1720001, ItemTrait::PremadeMaterial, Attack),
                                    ItemRow(1720004, ItemTrait::PremadeMaterial, Defence),
                                    ItemRow(PremadeItem, ItemTrait::PremadeEquipment),
                                    ItemRow(PremadeItemWithoutRow, ItemTrait::PremadeEquipment)})
            .Replace<PremadeEquipment>("PremadeEquipment", {premade})
            .Extend<EquipmentQuality>("EquipmentQuality",
                                      {QualityRow(6, 1, 0.0f), QualityRow(7, 1, 0.0f),
                                       QualityRow(8, 110, 1.0f), QualityRow(9, 110, 1.0f)})
            .Extend<EquipmentRecipe>("EquipmentRecipe", {pointless})
            .Constants({{"magic.InitValue.EnhanceQualityLimit", 5},
                        {"magic.InitValue.ItemEnchantQualityToPointRate", 10}});
    }
    // The pointer is static, so without this reset the added rows would stay held until the
    // program ends, beyond this suite.
    static void TearDownTestSuite() { tables.reset(); }

    static inline std::unique_ptr<Testing::ScopedTables> tables;

    UserEquipmentComponent& Equipment() const { return user->Equipment(); }

    // Puts the item into the owned map without a craft, so no craft statistics or server object
    // ids move. The returned pointer is the owned object itself. Ids 101 to 105 belong to OwnSet;
    // tests that add more items pick other ids.
    std::shared_ptr<EquipmentItem> Own(int32_t id, int32_t recipe, int32_t quality,
                                       std::vector<int32_t> materials = {}) const {
        auto item = std::make_shared<EquipmentItem>(
            id, recipe, quality, std::make_shared<EquipmentItem::MaterialList>(std::move(materials)), 0);
        Equipment().equipments->Add(id, item);
        return item;
    }
    // 101 weapon (power 24, attack 20), 102 helmet (power 600, attack 100, defence 200), 103 armor (power
    // 1600, defence 300), 104 a second weapon (power 8), 105 a tome.
    void OwnSet() const {
        Own(101, 2610200, 3, {1720001});
        Own(102, 2610201, 3, {1720001, 1720004});
        Own(103, 2610202, 2, {1720004});
        Own(104, 2610200, 1);
        Own(105, 2610203, 1);
    }

    std::shared_ptr<User> user = Testing::UserBuilder().Build();
};

using Rates = std::vector<std::pair<int32_t, float>>;

// Keeps the map's iteration order, so comparing the lists also checks that the qualities come in
// the expected order.
Rates Entries(const UserEquipmentComponent::RateMap& map) {
    Rates entries;
    for (const auto& [quality, chance] : map)
        entries.emplace_back(quality, chance);
    return entries;
}

// The size check comes first because the loop indexes both lists by the same position. ASSERT
// leaves this helper but not the calling test, so the remaining cases still run.
void ExpectRates(const Rates& expected, const UserEquipmentComponent::RateMap& actual, float tolerance) {
    const auto entries = Entries(actual);
    ASSERT_EQ(expected.size(), entries.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, entries[i].first);
        EXPECT_NEAR(expected[i].second, entries[i].second, tolerance) << "quality " << expected[i].first;
    }
}

// Craft chances add up to 100 and reinforce chances to 1, so a caller has to compare with the
// scale of the method it tests.
float Sum(const UserEquipmentComponent::RateMap& map) {
    float sum = 0;
    for (const auto& [quality, chance] : map)
        sum += chance;
    return sum;
}

// A preset is made by the first Equip, so a new user has preset number 0 but no set behind it, and
// power and modifiers must cope with that null. slotValues also carries the None and Max markers,
// so code looping over it has to allow for them.
TEST_F(UserEquipmentComponentTest, NewPlayerHasNothingWorn) {
    const auto& equipment = Equipment();
    EXPECT_EQ(3, equipment.MaxPreset);
    EXPECT_EQ(0, equipment.PresetNumber());
    EXPECT_EQ(nullptr, equipment.CurrentEquipmentSet());
    EXPECT_EQ(0, equipment.Power());
    EXPECT_EQ(0, equipment.GetTotalModifierValue(Attack));
    EXPECT_EQ(0, equipment.Presets().Count());
    EXPECT_EQ(0, equipment.Equipments().Count());
    EXPECT_EQ(nullptr, equipment.CraftQueue());
    EXPECT_TRUE(equipment.CraftingIngredients() == nullptr);
    EXPECT_EQ((std::vector<EquipmentSlot>{EquipmentSlot::None, EquipmentSlot::Weapon, EquipmentSlot::Helmet,
                                          EquipmentSlot::Armor, EquipmentSlot::Gauntlet, EquipmentSlot::Cape,
                                          EquipmentSlot::Tome, EquipmentSlot::Max}),
              equipment.slotValues);
}

// Power sums the worn items of the current preset: 24 + 600 = 624 in preset 0, 1600 + 24 = 1624 in
// preset 1. One item may be worn in several presets at once, and switching back finds the first
// preset as it was left.
TEST_F(UserEquipmentComponentTest, EquipFillsTheCurrentPresetAndPowerCountsOnlyIt) {
    OwnSet();
    auto& equipment = Equipment();
    equipment.Equip(EquipmentSlot::Weapon, 101);
    ASSERT_NE(nullptr, equipment.CurrentEquipmentSet());
    EXPECT_EQ(1, equipment.CurrentEquipmentSet()->Slots().Count());
    equipment.Equip(static_cast<int32_t>(EquipmentSlot::Helmet), 102);
    EXPECT_EQ(624, equipment.Power());

    // Another preset starts empty; the weapon stays worn in the first.
    equipment.SetPreset(1);
    EXPECT_EQ(nullptr, equipment.CurrentEquipmentSet());
    EXPECT_EQ(0, equipment.Power());
    equipment.Equip(EquipmentSlot::Armor, 103);
    equipment.Equip(EquipmentSlot::Weapon, 101);
    EXPECT_EQ(1624, equipment.Power());
    equipment.SetPreset(0);
    EXPECT_EQ(624, equipment.Power());
    EXPECT_EQ(101, (*equipment.Presets()[1])[EquipmentSlot::Weapon]);
}

// Ownership is checked before a preset is created or a slot written. A refused call therefore
// leaves no empty preset behind in the first half, and in the second it neither replaces the
// weapon nor adds a Cape entry.
TEST_F(UserEquipmentComponentTest, EquipOfAnItemNotOwnedChangesNothing) {
    OwnSet();
    auto& equipment = Equipment();
    ExpectCode(ExceptionCode::ItemInvalidData, [&] { equipment.Equip(EquipmentSlot::Weapon, 999); });
    EXPECT_EQ(nullptr, equipment.CurrentEquipmentSet());
    EXPECT_EQ(0, equipment.Power());

    equipment.Equip(EquipmentSlot::Weapon, 101);
    ExpectCode(ExceptionCode::ItemInvalidData, [&] { equipment.Equip(EquipmentSlot::Weapon, 999); });
    ExpectCode(ExceptionCode::ItemInvalidData, [&] { equipment.Equip(EquipmentSlot::Cape, 999); });
    EXPECT_EQ(101, (*equipment.CurrentEquipmentSet())[EquipmentSlot::Weapon]);
    EXPECT_EQ(1, equipment.CurrentEquipmentSet()->Slots().Count());
    EXPECT_EQ(24, equipment.Power());
    EXPECT_EQ(20, equipment.GetTotalModifierValue(Attack));
}

// Attack is 20 from the weapon plus 100 from the helmet, defence 200 from the helmet alone. A
// trait that no worn item has gives 0, and so does a preset that was never filled.
TEST_F(UserEquipmentComponentTest, WornModifiersSumOverTheCurrentPreset) {
    OwnSet();
    auto& equipment = Equipment();
    equipment.Equip(EquipmentSlot::Weapon, 101);
    equipment.Equip(EquipmentSlot::Helmet, 102);
    EXPECT_EQ(120, equipment.GetTotalModifierValue(Attack));
    EXPECT_EQ(200, equipment.GetTotalModifierValue(Defence));
    EXPECT_EQ(0, equipment.GetTotalModifierValue(static_cast<ModifierTrait>(90)));
    equipment.UnEquip(EquipmentSlot::Helmet);
    EXPECT_EQ(20, equipment.GetTotalModifierValue(Attack));
    equipment.SetPreset(2);
    EXPECT_EQ(0, equipment.GetTotalModifierValue(Attack));
}

TEST_F(UserEquipmentComponentTest, SlotLookupsAndUnEquip) {
    OwnSet();
    auto& equipment = Equipment();
    EXPECT_EQ(nullptr, equipment.GetEquippedEquipmentItem(EquipmentSlot::Weapon));
    equipment.UnEquip(EquipmentSlot::Weapon); // no preset: nothing, and none is created
    EXPECT_EQ(nullptr, equipment.CurrentEquipmentSet());

    equipment.Equip(EquipmentSlot::Weapon, 101);
    equipment.Equip(EquipmentSlot::Gauntlet, 102); // a helmet worn in the wrong slot
    EXPECT_EQ(equipment.GetEquipmentItem(101), equipment.GetEquippedEquipmentItem(EquipmentSlot::Weapon));
    EXPECT_EQ(nullptr, equipment.GetEquippedEquipmentItem(EquipmentSlot::Helmet));
    // WearEquipment looks for the item in its proper slot of the current preset. So 104 is false,
    // as another weapon holds that slot, and 102 is false although it sits under Gauntlet. Equip
    // itself does not compare the slot with the item's recipe.
    EXPECT_TRUE(equipment.WearEquipment(101));
    EXPECT_FALSE(equipment.WearEquipment(104));
    EXPECT_FALSE(equipment.WearEquipment(102));
    EXPECT_FALSE(equipment.WearEquipment(999));
    EXPECT_TRUE(equipment.Exist(105));
    EXPECT_FALSE(equipment.Exist(999));
    ExpectCode(ExceptionCode::ItemInvalidData, [&] { equipment.GetEquipmentItem(999); });

    equipment.UnEquip(EquipmentSlot::Weapon);
    EXPECT_EQ(nullptr, equipment.GetEquippedEquipmentItem(EquipmentSlot::Weapon));
    EXPECT_FALSE(equipment.WearEquipment(101));
}

// Wearing the same item in a second preset turns the answer from true to false, so false does not
// mean unworn. Code that must know whether some preset holds an item cannot rely on this result.
TEST_F(UserEquipmentComponentTest, EquippedMeansWornInExactlyOnePreset) {
    OwnSet();
    auto& equipment = Equipment();
    EXPECT_FALSE(equipment.Equipped(101));
    equipment.Equip(EquipmentSlot::Weapon, 101);
    EXPECT_TRUE(equipment.Equipped(101));
    equipment.SetPreset(1);
    equipment.Equip(EquipmentSlot::Weapon, 101);
    EXPECT_FALSE(equipment.Equipped(101));
    EXPECT_FALSE(equipment.Equipped(999));
}

// The list passed in is emptied first, as the leftover Cape shows. A slot is listed when the
// current preset leaves it free and an owned item fits it; Gauntlet and Cape stay out because
// OwnSet holds nothing for them.
TEST_F(UserEquipmentComponentTest, HasWearableListsFreeSlotsThatAnOwnedItemFits) {
    auto& equipment = Equipment();
    std::vector<EquipmentSlot> slots{EquipmentSlot::Cape};
    EXPECT_FALSE(equipment.HasWearable(slots));
    EXPECT_TRUE(slots.empty());

    OwnSet();
    // Worn elsewhere still counts while the current preset does not exist.
    equipment.SetPreset(1);
    equipment.Equip(EquipmentSlot::Weapon, 101);
    equipment.SetPreset(0);
    EXPECT_TRUE(equipment.HasWearable(slots));
    EXPECT_EQ((std::vector<EquipmentSlot>{EquipmentSlot::Weapon, EquipmentSlot::Helmet, EquipmentSlot::Armor,
                                          EquipmentSlot::Tome}),
              slots);

    // Filling Weapon takes it off the list even though weapon 101 is still owned and not worn in
    // this preset. A filled slot is not offered again for an alternative item.
    equipment.Equip(EquipmentSlot::Weapon, 104);
    equipment.Equip(EquipmentSlot::Helmet, 102);
    EXPECT_TRUE(equipment.HasWearable(slots));
    EXPECT_EQ((std::vector<EquipmentSlot>{EquipmentSlot::Armor, EquipmentSlot::Tome}), slots);
    equipment.Equip(EquipmentSlot::Armor, 103);
    equipment.Equip(EquipmentSlot::Tome, 105);
    EXPECT_FALSE(equipment.HasWearable());
}

TEST_F(UserEquipmentComponentTest, ConsumingMaterialsChecksThenFreesOtherPresets) {
    OwnSet();
    auto& equipment = Equipment();
    equipment.Equip(EquipmentSlot::Weapon, 101);
    equipment.SetPreset(1);
    equipment.Equip(EquipmentSlot::Weapon, 104);
    equipment.Equip(EquipmentSlot::Helmet, 102);
    equipment.SetPreset(0);

    // The check tells two refusals apart: an id that is not owned gives ItemInvalidData, one worn
    // in the current preset gives ItemReinforceEquipment. Items 104 and 102 are worn in preset 1
    // alone and pass.
    ExpectCode(ExceptionCode::ItemInvalidData, [&] {
        equipment.CheckEquipmentConsumable(std::vector{104, 999});
    });
    ExpectCode(ExceptionCode::ItemReinforceEquipment, [&] {
        equipment.CheckEquipmentConsumable(std::vector{104, 101});
    });
    EXPECT_NO_THROW(equipment.CheckEquipmentConsumable(std::vector{104, 102, 103}));

    // A list with an item the current preset wears is refused whole.
    ExpectCode(ExceptionCode::ItemReinforceEquipment, [&] {
        equipment.ConsumeEquipment(std::vector{104, 101});
    });
    EXPECT_TRUE(equipment.Exist(104));
    EXPECT_EQ(104, (*equipment.Presets()[1])[EquipmentSlot::Weapon]);
    EXPECT_EQ(24, equipment.Power());

    // Consuming 104 also takes it out of preset 1, which would otherwise point at an item that is
    // gone. The slot entry stays with value 0, so readers must treat 0 as empty. Afterwards the
    // helmet's 600 is that preset's whole power.
    equipment.ConsumeEquipment(std::vector{104, 103});
    EXPECT_FALSE(equipment.Exist(104));
    EXPECT_FALSE(equipment.Exist(103));
    EXPECT_EQ(0, (*equipment.Presets()[1])[EquipmentSlot::Weapon]);
    EXPECT_EQ(102, (*equipment.Presets()[1])[EquipmentSlot::Helmet]);
    equipment.SetPreset(1);
    EXPECT_EQ(600, equipment.Power());
}

TEST_F(UserEquipmentComponentTest, CraftIsStoredAndCompletedOnce) {
    auto& equipment = Equipment();
    auto ingredients = std::make_shared<UserEquipmentComponent::IngredientList>();
    ingredients->Add(CraftMaterial(0, 2, 1720001, 4));
    ingredients->Add(CraftMaterial(1, 2, 1720004, 4));
    const auto queue = std::make_shared<CityQueue>(1, 2610201, 100, nullptr, 0);
    // The queue and the ingredients are stored together, and the recipe id is then read back from
    // the craft. Both ingredients are quality 2, so CalcCraftRates without arguments, which works
    // on the stored list, gives that grade the full 100.
    equipment.SetCraft(queue, ingredients);
    EXPECT_EQ(2610201, equipment.RecipeID());
    EXPECT_EQ(queue, equipment.CraftQueue());
    EXPECT_EQ(2, equipment.CraftingIngredients().Count());
    ExpectRates({{2, 100.0f}}, equipment.CalcCraftRates(), 0.0f);
    EXPECT_THROW(equipment.SetCraft(nullptr, ingredients), ArgumentException);

    // Both counters are read first and compared by difference, so the test does not depend on
    // their starting values. The second one rises because the finished item is quality 3.
    const int64_t crafted = user->Statistics().Get(GameStatistics::CraftedEquipment);
    const int64_t craftedAtThree = user->Statistics().Get(1203);
    auto item = std::make_shared<EquipmentItem>(50, 2610201, 3, nullptr, 1);
    equipment.CompleteCraft(50, item);
    EXPECT_EQ(item, equipment.GetEquipmentItem(50));
    EXPECT_EQ(0, equipment.RecipeID());
    EXPECT_EQ(nullptr, equipment.CraftQueue());
    EXPECT_TRUE(equipment.CraftingIngredients() == nullptr);
    EXPECT_EQ(crafted + 1, user->Statistics().Get(GameStatistics::CraftedEquipment));
    EXPECT_EQ(craftedAtThree + 1, user->Statistics().Get(1203));

    // An id already owned is refused before anything changes.
    equipment.SetCraft(queue, ingredients);
    // The duplicate id has to be caught before any other step: a throw after clearing the craft
    // would lose the queue, and a throw after counting would record an item that was not added.
    EXPECT_THROW(equipment.CompleteCraft(50, std::make_shared<EquipmentItem>(50, 2610200, 1, nullptr, 0)),
                 ArgumentException);
    EXPECT_EQ(item, equipment.GetEquipmentItem(50));
    EXPECT_EQ(queue, equipment.CraftQueue());
    EXPECT_EQ(crafted + 1, user->Statistics().Get(GameStatistics::CraftedEquipment));
    equipment.ClearCraft();
    EXPECT_EQ(0, equipment.RecipeID());
    // Once the craft is cleared there are no stored ingredients to rate, so the form without
    // arguments throws instead of returning an empty map.
    EXPECT_THROW(equipment.CalcCraftRates(), ArgumentException);
}

// With c the contribution of a grade and n its number of materials, its chance is c / C x 50 + c x
// n / A x 50. C sums c over the grades from the lowest to the highest used, A sums c x n. For
// qualities 1 and 3, C = 1 + 2.5 + 6 = 9.5 and A = 1 + 6 = 7, which gives about 12.41, 13.16 and
// 74.44.
TEST_F(UserEquipmentComponentTest, CraftRatesSpreadHalfByContributionHalfByCount) {
    const struct {
        std::vector<int32_t> qualities;
        Rates expected;
    } cases[] = {
        {{2, 2, 2}, {{2, 100.0f}}},
        // C = 9.5, A = 7: the middle grade gets only its contribution half.
        {{1, 3},
         {{1, 1 / 9.5f * 50 + 1 / 7.0f * 50}, {2, 2.5f / 9.5f * 50}, {3, 6 / 9.5f * 50 + 6 / 7.0f * 50}}},
        // C = 3.5, A = 4.5.
        {{2, 1, 1}, {{1, 1 / 3.5f * 50 + 2 / 4.5f * 50}, {2, 2.5f / 3.5f * 50 + 2.5f / 4.5f * 50}}},
    };
    for (const auto& c : cases) {
        std::vector<CraftMaterial> materials;
        for (const int32_t quality : c.qualities)
            materials.emplace_back(static_cast<int32_t>(materials.size()), quality, 1720001, 2);
        const auto rates = Equipment().CalcCraftRates(0, materials);
        ExpectRates(c.expected, rates, 1e-4f);
        EXPECT_NEAR(100.0f, Sum(rates), 1e-3f);
    }
}

// Covers an empty list, a quality without a row and weights that sum to 0. Floating-point division
// by zero gives infinity or NaN under IEEE rules and throws nothing, so the method has to test the
// sum itself or unusable chances would reach its caller.
TEST_F(UserEquipmentComponentTest, CraftRatesRefuseWhatWouldDivideByZero) {
    const auto& equipment = Equipment();
    EXPECT_THROW(equipment.CalcCraftRates(0, std::vector<CraftMaterial>{}), ArgumentException);
    EXPECT_THROW(equipment.CalcCraftRates(0, std::vector{CraftMaterial(0, 42, 1720001, 1)}),
                 InvalidOperationException);
    // Qualities 6 and 7 weigh nothing.
    EXPECT_THROW(equipment.CalcCraftRates(
                     0, std::vector{CraftMaterial(0, 6, 1720001, 1), CraftMaterial(1, 7, 1720001, 1)}),
                 InvalidOperationException);
}

// Let m be the materials' score divided by quality x the target's score at the next grade x 0.4,
// capped at the down chance. Staying and falling each lose m and rising gains 2m, so the total
// stays 1. Item 102 scores 4 x 8 x 10 = 320 at the next grade, so the divisor is 384; 160 / 384 =
// 0.417 is capped at 0.37, leaving 0.43 - 0.37 = 0.06 for staying.
TEST_F(UserEquipmentComponentTest, ReinforceRatesMoveChanceFromStayingAndFallingToRising) {
    OwnSet();
    // A score is material units x quality multiplier x 10 points, here 4 x 1 x 10, 4 x 4 x 10 and
    // 2 x 1 x 10.
    Own(110, 2610201, 1); // scores 40
    Own(111, 2610201, 3); // scores 160
    Own(112, 2610200, 1); // scores 20
    // At quality 1 the down chance is added to staying: 0.37 + 0.35 = 0.72. With material 112 the
    // quotient 20 / 16 = 1.25 is capped at 0.35, so rising gets 0.28 + 0.70 = 0.98. Item 113 is
    // created while this table is being initialised, so it is owned before the loop asks for it.
    const struct {
        int32_t target;
        std::vector<int32_t> materials;
        Rates expected;
    } cases[] = {
        // Quality 3, no materials: up 0.2, stay 0.43, down 0.37.
        {102, {}, {{2, 0.37f}, {3, 0.43f}, {4, 0.20f}}},
        // m = 20 / (3 x 320 x 0.4) = 0.0520833.
        {102, {112}, {{2, 0.37f - 0.0520833f}, {3, 0.43f - 0.0520833f}, {4, 0.2f + 2 * 0.0520833f}}},
        // 160 / 384 is above the down chance: m = 0.37.
        {102, {111}, {{2, 0.0f}, {3, 0.06f}, {4, 0.94f}}},
        {102, {112, 110, 111}, {{2, 0.0f}, {3, 0.06f}, {4, 0.94f}}},
        // Quality 1 has no lower grade: up 0.28, stay 0.37, down 0.35.
        {104, {}, {{1, 0.72f}, {2, 0.28f}}},
        // m = 20 / (1 x 40 x 0.4) capped at 0.35.
        {104, {112}, {{1, 0.02f}, {2, 0.98f}}},
        // Quality 4: up 0.16, stay 0.46, down 0.38; H = 16 x 2 x 10 = 320; m = 40 / (4 x 128).
        {Own(113, 2610200, 4)->ID(),
         {110},
         {{3, 0.38f - 0.078125f}, {4, 0.46f - 0.078125f}, {5, 0.16f + 0.15625f}}},
    };
    // The cases share one user and reuse items such as 102 and 112, which works because
    // calculating chances consumes neither target nor materials.
    for (const auto& c : cases) {
        const auto rates = Equipment().CalcReinforceRates(c.target, c.materials);
        ExpectRates(c.expected, rates, 1e-5f);
        EXPECT_NEAR(1.0f, Sum(rates), 1e-5f);
    }
}

// CalcReinforceRates has a side effect: it replaces the list behind IsReinforceMaterial. The list
// holds the materials of the last accepted call and not a union, so 104 drops out once 103 is
// given. A target that is not owned yields an empty map, while a material that is not owned
// throws.
TEST_F(UserEquipmentComponentTest, ReinforceRatesEdgesAndRememberedMaterials) {
    OwnSet();
    Own(120, 2610201, 5);
    Own(121, 2610201, 8);
    Own(122, PointlessRecipe, 2);
    auto& equipment = Equipment();
    EXPECT_FALSE(equipment.IsReinforceMaterial(104));

    // At the top quality, or above it, or not owned: no chances, the materials are still remembered.
    EXPECT_TRUE(equipment.CalcReinforceRates(120, std::vector{104}).IsEmpty());
    EXPECT_TRUE(equipment.IsReinforceMaterial(104));
    EXPECT_TRUE(equipment.CalcReinforceRates(121, std::vector{105}).IsEmpty());
    EXPECT_TRUE(equipment.CalcReinforceRates(999, std::vector{103}).IsEmpty());
    EXPECT_TRUE(equipment.IsReinforceMaterial(103));
    EXPECT_FALSE(equipment.IsReinforceMaterial(104));

    // A material that is not owned fails and leaves the remembered list alone.
    ExpectCode(ExceptionCode::ItemInvalidData, [&] {
        equipment.CalcReinforceRates(102, std::vector{104, 999});
    });
    EXPECT_TRUE(equipment.IsReinforceMaterial(103));

    // A next grade worth no points would divide by zero.
    EXPECT_THROW(equipment.CalcReinforceRates(122, std::vector{104}), InvalidOperationException);
    // The list still holds 103 after both exceptions, so the new materials must be stored only
    // once the checks have passed.
    EXPECT_TRUE(equipment.IsReinforceMaterial(103));
    // With no materials there is no score to divide, so the same target gets its base chances:
    // 0.24 up, 0.4 stay, 0.36 down. The empty list is remembered as well, which is why 103 is
    // forgotten afterwards.
    ExpectRates({{1, 0.36f}, {2, 0.4f}, {3, 0.24f}},
                equipment.CalcReinforceRates(122, std::vector<int32_t>{}), 1e-5f);
    EXPECT_FALSE(equipment.IsReinforceMaterial(103));
}

TEST_F(UserEquipmentComponentTest, ZuvirurirCostAddsTheQualityShare) {
    OwnSet();
    // The multiplier of 110 makes the limit visible: 4 x 110 x 0.01 = 4.4 adds 5, whereas a factor
    // of 0 would add nothing and a negative one at quality 9 would lower the cost.
    Own(130, 2610201, 8);
    Own(131, 2610201, 9);
    Own(132, 2610202, 5);
    const struct {
        int32_t item;
        int32_t cost;
    } cases[] = {
        {102, 53},  // 50 + ceil(4 x 4 x 0.15)
        {104, 11},  // 10 + ceil(2 x 1 x 0.21)
        {132, 109}, // 100 + ceil(6 x 16 x 0.09)
        {130, 55},  // 50 + ceil(4 x 110 x 0.01)
        {131, 55},  // the factor stays at 0.01 beyond quality 8
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cost, Equipment().CalcZuvirurirCost(c.item)) << c.item;
    ExpectCode(ExceptionCode::ItemInvalidData, [&] { Equipment().CalcZuvirurirCost(999); });
}

// The new item's id comes from the user's server object counter, raised by one from 40 to 41. An
// id that is not premade equipment is ignored without an exception. A premade item without its row
// throws while the counter is still 40, so the failure uses up no id.
TEST_F(UserEquipmentComponentTest, PremadeEquipmentBecomesAnOwnedItem) {
    auto& equipment = Equipment();
    user->SetServerObjectID(40);
    equipment.AddPremadeEquipment(1700001); // a currency item
    equipment.AddPremadeEquipment(5);       // no item row
    EXPECT_EQ(0, equipment.Equipments().Count());
    EXPECT_THROW(equipment.AddPremadeEquipment(PremadeItemWithoutRow), InvalidOperationException);
    EXPECT_EQ(40, user->ServerObjectID());
    EXPECT_EQ(0, equipment.Equipments().Count());

    equipment.AddPremadeEquipment(PremadeItem);
    EXPECT_EQ(41, user->ServerObjectID());
    // Recipe, quality and materials must match the PremadeEquipment row built in SetUpTestSuite,
    // with the materials in the same order.
    const auto item = equipment.GetEquipmentItem(41);
    EXPECT_EQ(41, item->ID());
    EXPECT_EQ(2610201, item->Recipe());
    EXPECT_EQ(3, item->Quality());
    EXPECT_EQ(0, item->InfoID());
    EXPECT_EQ((std::vector<int32_t>{1720001, 1720004}), item->AbilityMaterials());
}

// Works on clones, because changing the owned object directly would satisfy the quality check
// without ApplyReinforce doing anything. The second clone gets id 999, which is not owned, and is
// dropped without an exception or a new entry.
TEST_F(UserEquipmentComponentTest, ApplyReinforceReplacesOnlyAnOwnedItem) {
    OwnSet();
    auto& equipment = Equipment();
    auto better = equipment.GetEquipmentItem(102)->Clone();
    better->SetQuality(4);
    equipment.ApplyReinforce(better);
    EXPECT_EQ(4, equipment.GetEquipmentItem(102)->Quality());
    auto stranger = better->Clone();
    stranger->SetID(999);
    equipment.ApplyReinforce(stranger);
    EXPECT_FALSE(equipment.Exist(999));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
