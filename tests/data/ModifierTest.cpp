/*
 * Checks modifiers together with the small types used around them: lookup by trait, conversion
 * between enum values and their names, ordering by trait, values that grow by a fixed interval,
 * and the function list of a context menu. The table parts load rows from memory first; the enum,
 * comparer and interval parts need no table.
 */
#include "data/Modifier.h"

#include <gtest/gtest.h>

#include "core/SortedDictionary.h"
#include "data/AbilityTrait.h"
#include "data/ContextList.h"
#include "data/LevelValue.h"
#include "data/ModifierTraitComparer.h"
#include "data/ModifierValue.h"
#include "data/ToastTrait.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

TEST(ModifierTest, LookupByTrait) {
    ScopedMemoryLoader loader;
    auto rate = std::make_shared<Modifier>();
    rate->trait = ModifierTrait::GatherAllRate;
    rate->unit = CalculateUnit::Rate;
    rate->name = TranslatedText::FromKey("Modifier_GatherAllRate");
    loader->PutRows("Modifier", std::vector<std::shared_ptr<Modifier>>{rate});
    Modifier::LoadData("Modifier");

    EXPECT_EQ(Modifier::Get(ModifierTrait::GatherAllRate)->Unit(), CalculateUnit::Rate);
    // No translation is loaded here, so the name reads as its own key.
    EXPECT_EQ(Modifier::Get(ModifierTrait::GatherAllRate)->Name(), "Modifier_GatherAllRate");
    EXPECT_FALSE(Modifier::Get(ModifierTrait::GatherFoodRate));
    EXPECT_FALSE(ModifierValue::Empty().Modifier());
    EXPECT_EQ(ModifierValue::Empty().Value(), 0);
    const ModifierValue value(Modifier::Get(ModifierTrait::GatherAllRate), 150);
    EXPECT_EQ(value.Modifier()->Trait(), ModifierTrait::GatherAllRate);
}

TEST(ModifierTest, TraitNamesAndOrder) {
    EXPECT_EQ(ToString(ModifierTrait::EquipmentUpgradeRate), "EquipmentUpgradeRate");
    EXPECT_EQ(ToString(ModifierTrait::Max), "Max");
    // A number without a name is printed as digits instead of failing.
    EXPECT_EQ(ToString(static_cast<ModifierTrait>(999)), "999");
    EXPECT_EQ(ParseModifierTrait("RecallRally"), ModifierTrait::RecallRally);
    // Parsing is case-sensitive, and an unknown name gives an empty result rather than a default
    // trait.
    EXPECT_FALSE(ParseModifierTrait("recallRally"));
    EXPECT_EQ(ToString(FunctionType::PastKings), "PastKings"); // after the gap at 60
    // 60 lies in the gap of the enum, so it too falls back to digits.
    EXPECT_EQ(ToString(static_cast<FunctionType>(60)), "60");
    EXPECT_EQ(ParseToastTrait("ServerNameMessageInvalidCharacter"),
              ToastTrait::ServerNameMessageInvalidCharacter);

    // The keys are added out of order on purpose: iteration must follow the comparer, not the
    // order of insertion.
    SortedDictionary<ModifierTrait, int32_t, ModifierTraitComparer> byTrait;
    byTrait.Add(ModifierTrait::Max, 1);
    byTrait.Add(ModifierTrait::ProtectFoodValue, 2);
    byTrait.Add(ModifierTrait::None, 3);
    std::vector<ModifierTrait> order;
    for (const auto& [trait, value] : byTrait)
        order.push_back(trait);
    EXPECT_EQ(order, (std::vector<ModifierTrait>{ModifierTrait::None, ModifierTrait::ProtectFoodValue,
                                                 ModifierTrait::Max}));
    EXPECT_EQ(ModifierTraitComparer::Compare(ModifierTrait::AddGoldValue, ModifierTrait::AddFoodValue), 1);
}

TEST(ModifierTest, LevelValueAndContextFunctions) {
    LevelValue line;
    line.level = 3;
    line.initialValue = 100;
    line.interval = 20;
    EXPECT_EQ(line.GetValue(1), 100);
    // An argument of 1 gives the initial value and each step above it adds one interval: 100 + 3 x
    // 20 = 160.
    EXPECT_EQ(line.GetValue(4), 160);
    // 100 + 3 x INT32_MAX does not fit in 32 bits; the result must stop at INT32_MAX and not wrap
    // around to a wrong value.
    line.interval = INT32_MAX;
    EXPECT_EQ(line.GetValue(4), INT32_MAX);

    ScopedMemoryLoader loader;
    auto menu = std::make_shared<ContextList>();
    menu->id = 8;
    // Only slots 1 and 4 are set. Functions() leaves out the unset ones between them and keeps the
    // slot order, so two entries remain.
    menu->function1 = FunctionType::SpeedupCash;
    menu->function4 = FunctionType::Research;
    loader->PutRows("ContextList", std::vector<std::shared_ptr<ContextList>>{menu});
    ContextList::LoadData("ContextList");
    EXPECT_EQ(ContextList::Get(8)->Functions(),
              (std::vector<FunctionType>{FunctionType::SpeedupCash, FunctionType::Research}));
    EXPECT_FALSE(ContextList::Get(9));
}
