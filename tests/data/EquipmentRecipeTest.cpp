/*
 * Puts rows into an in-memory loader, loads the tables from it by name and reads them back through
 * their accessors. The order matters in each test: the loader comes first, then PutRows, then
 * LoadData, and only then Get. The tests cover texts and parts that were never filled in, and
 * tables whose key is a quality or a modifier trait instead of an id.
 */
#include "data/EquipmentRecipe.h"

#include <gtest/gtest.h>

#include "data/EquipmentQuality.h"
#include "data/EquipmentValue.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

TEST(EquipmentRecipeTest, AbsentNameAndDescriptionReadEmpty) {
    ScopedMemoryLoader loader;
    auto named = std::make_shared<EquipmentRecipe>();
    named->id = 2610200;
    named->name = TranslatedText::Of("recipe.sword", "recipe.sword");
    auto info = std::make_shared<EquipmentInfo>();
    info->name = TranslatedText::Of("recipe.sword.variant", "recipe.sword.variant");
    named->equipmentInfo = EquipmentRecipe::InfoList{info};
    named->creatingCost = std::make_shared<Cost>(60, 100, 0, 0, 0);
    auto bare = std::make_shared<EquipmentRecipe>();
    bare->id = 2610201;
    bare->name = TranslatedText::Of(std::nullopt, std::nullopt);
    bare->desc = TranslatedText::Of(std::nullopt, std::nullopt);
    loader->PutRows<EquipmentRecipe>("EquipmentRecipe", {named, bare});
    EquipmentRecipe::LoadData("EquipmentRecipe");

    // Looking the row up through the constant also ties the constant to the id 2610200 stored
    // above.
    const auto sword = EquipmentRecipe::Get(EquipmentRecipe::TutorialCompletedRewardID);
    EXPECT_EQ(sword->Name(), "recipe.sword");
    EXPECT_EQ((*sword->EquipmentInfo())[0]->Name(), "recipe.sword.variant");
    // The time is the first argument of Cost.
    EXPECT_EQ(sword->CreatingCost()->Time(), 60);
    // The enhancing cost was never set, and it stays null through storing and loading.
    EXPECT_FALSE(sword->EnhancingCost());

    const auto plain = EquipmentRecipe::Get(2610201);
    // A text built from two absent strings is still a text object after loading: it is not null,
    // yet it reads as an empty string.
    EXPECT_FALSE(plain->name.IsNull());
    EXPECT_FALSE(plain->desc.IsNull());
    EXPECT_EQ(plain->Name(), "");
    EXPECT_FALSE(plain->EquipmentInfo()); // an absent array stays absent
}

TEST(EquipmentRecipeTest, QualityAndValueRowsAreKeyedByTheirOwnFields) {
    ScopedMemoryLoader loader;
    auto quality = std::make_shared<EquipmentQuality>();
    quality->quality = 4;
    quality->multiplier = 3;
    quality->contribution = 0.25f;
    loader->PutRows<EquipmentQuality>("EquipmentQuality", {quality});
    EquipmentQuality::LoadData("EquipmentQuality");
    EXPECT_EQ(EquipmentQuality::Get(4)->Multiplier(), 3);
    EXPECT_FLOAT_EQ(EquipmentQuality::Get(4)->Contribution(), 0.25f);
    // A quality without a row gives null; no neighbouring row is substituted.
    EXPECT_FALSE(EquipmentQuality::Get(1));

    auto value = std::make_shared<EquipmentValue>();
    value->trait = ModifierTrait::ProductionFoodRate;
    auto level3 = std::make_shared<LevelValue>();
    level3->level = 3;
    level3->initialValue = 100;
    level3->interval = 20;
    value->levelValue = EquipmentValue::LevelList{level3};
    loader->PutRows<EquipmentValue>("EquipmentValue", {value});
    EquipmentValue::LoadData("EquipmentValue");
    const auto row = EquipmentValue::Get(ModifierTrait::ProductionFoodRate);
    ASSERT_TRUE(row);
    // The enumeration and its number lead to the same row object, since comparing the two pointers
    // compares identity and not content.
    EXPECT_EQ(row, EquipmentValue::Get(static_cast<int32_t>(ModifierTrait::ProductionFoodRate)));
    EXPECT_EQ(row->GetLevelValue(3)->GetValue(1), 100);
    // The value starts at initialValue for 1 and grows by interval for each further step: 100 + 20
    // * (4 - 1) = 160.
    EXPECT_EQ(row->GetLevelValue(3)->GetValue(4), 160);
    // Levels are matched exactly, so level 2 gives null although level 3 exists.
    EXPECT_FALSE(row->GetLevelValue(2));
    EXPECT_FALSE(EquipmentValue::Get(ModifierTrait::ProductionWoodRate));
}
