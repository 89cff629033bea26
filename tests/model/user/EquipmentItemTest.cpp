/*
 * Checks the derived values of an equipment item: abilities, score, battle power and name. The
 * item holds ids and a quality, and the answers come from static tables that the fixture fills
 * once for the suite. A material leads to an item row and its trait, the trait and the recipe
 * level lead to a value line, and the quality scales the result. A missing value line drops the
 * ability, while a missing item, recipe or quality row throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/EquipmentRecipe.h"
#include "data/EquipmentValue.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "model/user/EquipmentItem.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"

namespace Tarnwick::Skarvo::Model {
namespace {

constexpr auto NegativeStart = static_cast<ModifierTrait>(5); // value line at level 5 starts below 0
constexpr auto LevelOneOnly = static_cast<ModifierTrait>(6);  // value line only for level 1
constexpr auto NoValues = static_cast<ModifierTrait>(7);      // no value row at all

// The equipment trait is the link from a material to its row of values, so it decides which
// ability the material gives.
std::shared_ptr<Item> Material(int32_t id, ModifierTrait trait) {
    auto row = std::make_shared<Item>();
    row->id = id;
    row->trait = ItemTrait::PremadeMaterial;
    row->equipmentModifierTrait = trait;
    return row;
}

// The row covers a single level, and a recipe of another level gets no value from it. At quality q
// the value is initial + interval x (q - 1).
std::shared_ptr<EquipmentValue> Values(ModifierTrait trait, int32_t level, int32_t initial,
                                       int32_t interval) {
    auto line = std::make_shared<LevelValue>();
    line->level = level;
    line->initialValue = initial;
    line->interval = interval;
    auto row = std::make_shared<EquipmentValue>();
    row->trait = trait;
    row->levelValue = EquipmentValue::LevelList{line};
    return row;
}

// Sample recipes (2610200: level 1, 2 units; 2610201: level 5, 4 units, two variants; 2610202: level 10) and
// qualities (multipliers 1, 2, 4, 8, 16), plus material items 1720001.. and the quality constants.
class EquipmentItemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables = std::make_unique<Testing::ScopedTables>();
        tables
            ->Extend<Item>("Item", {Material(1720001, static_cast<ModifierTrait>(79)),
                                    Material(1720004, static_cast<ModifierTrait>(14)),
                                    Material(1720005, NegativeStart), Material(1720006, LevelOneOnly),
                                    Material(1720007, NoValues)})
            .Extend<EquipmentValue>("EquipmentValue",
                                    {Values(NegativeStart, 5, -30, 20), Values(LevelOneOnly, 1, 10, 5)})
            .Constants({{"magic.InitValue.EnhanceQualityLimit", 5},
                        {"magic.InitValue.ItemEnchantQualityToPointRate", 10}});
    }
    // A static pointer would keep the tables until the program exits, so the scope is ended here,
    // before other suites run.
    static void TearDownTestSuite() { tables.reset(); }

    static inline std::unique_ptr<Testing::ScopedTables> tables;

    static EquipmentItem Make(int32_t recipe, int32_t quality, std::vector<int32_t> materials,
                              int32_t infoID = 0) {
        // Each item gets a material list of its own, so a test can change the list of one item
        // without touching another.
        return EquipmentItem(7, recipe, quality,
                             std::make_shared<EquipmentItem::MaterialList>(std::move(materials)), infoID);
    }
};

using Abilities = std::vector<std::pair<ModifierTrait, int32_t>>;

// Keeps the iteration order of the map, so comparing two lists also checks the order of the
// traits.
Abilities Entries(const EquipmentItem::AbilityMap& map) {
    Abilities entries;
    for (const auto& [trait, value] : map)
        entries.emplace_back(trait, value);
    return entries;
}

TEST_F(EquipmentItemTest, AbilityListsMaterialTraitsInMaterialOrder) {
    const auto item = Make(2610201, 3, {1720004, 1720001, 1720007});
    // Unlike GetAbilities, this lists a trait that has no value row and does not sort by trait
    // number.
    EXPECT_EQ((std::vector<ModifierTrait>{static_cast<ModifierTrait>(14), static_cast<ModifierTrait>(79),
                                          NoValues}),
              item.Ability());
    // 1729999 has no item row, so there is no trait to list, and the call throws rather than skip
    // the material.
    EXPECT_THROW(Make(2610201, 3, {1729999}).Ability(), InvalidOperationException);
}

TEST_F(EquipmentItemTest, AbilitiesByTraitNumberLeaveOutNonPositiveAndMissingValues) {
    // Recipe level 5: trait 14 gives 100 + 50 (q - 1), trait 79 50 + 25 (q - 1), trait 5 -30 + 20 (q - 1);
    // trait 6 has no level-5 line and trait 7 no row.
    const auto item = Make(2610201, 3, {1720004, 1720001, 1720005, 1720006, 1720007});
    // At quality 3: -30 + 2 x 20 = 10, 100 + 2 x 50 = 200 and 50 + 2 x 25 = 100. The result
    // follows the trait numbers 5, 14, 79, not the order of the materials.
    EXPECT_EQ((Abilities{{NegativeStart, 10},
                         {static_cast<ModifierTrait>(14), 200},
                         {static_cast<ModifierTrait>(79), 100}}),
              Entries(item.GetAbilities()));
    // Trait 5 comes out at -30 and at -10: left out.
    EXPECT_EQ((Abilities{{static_cast<ModifierTrait>(14), 100}, {static_cast<ModifierTrait>(79), 50}}),
              Entries(item.GetAbilities(1)));
    EXPECT_EQ((Abilities{{static_cast<ModifierTrait>(14), 150}, {static_cast<ModifierTrait>(79), 75}}),
              Entries(item.GetAbilities(2)));
    // The quality is clamped to 1..MaxQuality.
    EXPECT_EQ(Entries(item.GetAbilities(1)), Entries(item.GetAbilities(0)));
    EXPECT_EQ(Entries(item.GetAbilities(5)), Entries(item.GetAbilities(9)));
    // Four steps above quality 1: -30 + 80, 100 + 200 and 50 + 100.
    EXPECT_EQ((Abilities{{NegativeStart, 50},
                         {static_cast<ModifierTrait>(14), 300},
                         {static_cast<ModifierTrait>(79), 150}}),
              Entries(item.GetAbilities(5)));
}

TEST_F(EquipmentItemTest, ScoreFollowsQualityMultiplierUnitsAndRate) {
    const auto item = Make(2610201, 3, {});
    EXPECT_FLOAT_EQ(160.0f, item.GetScore()); // 4 x 4 x 10
    // A quality passed in replaces the item's own: multiplier 1 x 4 units x rate 10.
    EXPECT_FLOAT_EQ(40.0f, item.GetScore(1));
    // The score one quality up: 8 x 4 x 10. At the limit of 5 there is no higher quality, so the
    // item below gets 0.
    EXPECT_FLOAT_EQ(320.0f, item.GetHighQualityScore());
    EXPECT_FLOAT_EQ(0.0f, Make(2610201, 5, {}).GetHighQualityScore());
    // The quality is not clamped here, unlike in GetAbilities.
    EXPECT_THROW(item.GetScore(7), InvalidOperationException); // no quality row 7
}

TEST_F(EquipmentItemTest, BattlePowerIsEightTimesQualityTimesLevelSquared) {
    // 8 x 3 x 1, then 8 x 3 x 25 for level 5 and 8 x 2 x 100 for level 10.
    EXPECT_EQ(24, Make(2610200, 3, {}).BattlePower());
    EXPECT_EQ(600, Make(2610201, 3, {}).BattlePower());
    EXPECT_EQ(1600, Make(2610202, 2, {}).BattlePower());
    EXPECT_THROW(Make(2619999, 2, {}).BattlePower(), InvalidOperationException);
}

TEST_F(EquipmentItemTest, NameIsTheVariantOfTheRecipe) {
    const auto recipe = EquipmentRecipe::Get(2610201);
    ASSERT_NE(nullptr, recipe);
    // The info id is a zero-based index into the variants of the recipe. With two variants 1 is
    // the last, and 2 throws instead of falling back to another name.
    EXPECT_EQ((*recipe->EquipmentInfo())[1]->Name(), Make(2610201, 1, {}, 1).Name());
    // Compares addresses: the item hands out the shared table row, not a copy.
    EXPECT_EQ(recipe.get(), Make(2610201, 1, {}, 1).GetRecipe().get());
    EXPECT_THROW(Make(2610201, 1, {}, 2).Name(), InvalidOperationException);
    EXPECT_THROW(Make(2619999, 1, {}).Name(), InvalidOperationException);
}

TEST_F(EquipmentItemTest, CloneIsSeparate) {
    auto item = Make(2610201, 3, {1720004, 1720001}, 1);
    const auto copy = item.Clone();
    // The original changes after the clone is made. If both shared one material list, the clone
    // would show a third material.
    item.SetQuality(4);
    item.abilityMaterials->Add(1720005);
    EXPECT_EQ(7, copy->ID());
    EXPECT_EQ(2610201, copy->Recipe());
    EXPECT_EQ(3, copy->Quality());
    EXPECT_EQ(1, copy->InfoID());
    EXPECT_EQ((std::vector<int32_t>{1720004, 1720001}), copy->AbilityMaterials());
    EXPECT_TRUE(EquipmentItem().AbilityMaterials().empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
