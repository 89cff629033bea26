/*
 * Checks how an alliance's modifier totals are built up and read. Contributions are kept per trait
 * and per source ID, and a trait's total is the sum of its sources' shares. A final value adds a
 * base to that total and, where the trait depends on a rate trait, scales the sum by the rate in
 * thousandths. The tests also pin down 32-bit saturation and which traits are extracted.
 */
#include "model/alliance/AllianceStatusComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/ModifierTrait.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using AllianceComponents::AllianceStatusComponent;

namespace {

// Sample modifiers: 188 a value without rate dependency (Development), 102 a value scaled by the rate 104,
// 101 a rate; 101, 102 and 104 are Military.
constexpr auto PlainValue = ModifierTrait::AllianceMemberCount;
constexpr auto ScaledValue = ModifierTrait::CapacityMarchValue;
constexpr auto ItsRate = ModifierTrait::CapacityMarchRate;
constexpr auto Rate = ModifierTrait::EnchantDPAllRate;

} // namespace

TEST(AllianceStatusComponentTest, SharesReplaceAndClearPerSource) {
    AllianceStatusComponent status;
    EXPECT_EQ(status[PlainValue], 0);
    EXPECT_EQ(status.GetStatusValue(PlainValue), nullptr); // reading creates no entry

    status.UpdateValue(PlainValue, 7101100, 30);
    // The same source again: 10 replaces 30 instead of adding to it. Source 5600200 then brings
    // the total to 10 + 5 = 15.
    status.UpdateValue(PlainValue, 7101100, 10);
    EXPECT_EQ(status[PlainValue], 10);
    status.UpdateValue(PlainValue, 5600200, 5);
    EXPECT_EQ(status[PlainValue], 15);
    status.ClearValue(PlainValue, 7101100);
    EXPECT_EQ(status[PlainValue], 5);
    const auto shares = status.GetStatusValue(PlainValue);
    ASSERT_TRUE(shares);
    // Clearing keeps the source's entry with a share of 0. Source 42 never contributed and reads 0
    // as well, so only ContainsKey tells the two apart.
    EXPECT_TRUE(shares->IndividualValues().ContainsKey(7101100));
    EXPECT_EQ((*shares)[7101100], 0);
    EXPECT_EQ((*shares)[42], 0);

    // The total is kept wide and reads saturated.
    status.UpdateValue(ItsRate, 1, INT32_MAX);
    status.UpdateValue(ItsRate, 2, INT32_MAX);
    EXPECT_EQ(status[ItsRate], INT32_MAX);
    // Were the total stored saturated, taking INT32_MAX out and putting -10 in would end at -10.
    status.UpdateValue(ItsRate, 2, -10);
    EXPECT_EQ(status[ItsRate], INT32_MAX - 10);
}

TEST(AllianceStatusComponentTest, FinalValuesAndRates) {
    AllianceStatusComponent status;
    status.UpdateValue(PlainValue, 1, 20);
    EXPECT_EQ(status.GetFinalValue(PlainValue, 0), 20);
    EXPECT_EQ(status.GetRate(PlainValue, 100), 0); // no rate dependency

    status.UpdateValue(ScaledValue, 1, 20);
    status.UpdateValue(ItsRate, 1, 500);
    EXPECT_EQ(status.GetFinalValue(ScaledValue, 0), 30);
    // (10 + 20) * 1500 / 1000 = 45: the base is scaled together with the stored value.
    EXPECT_EQ(status.GetFinalValue(ScaledValue, 10), 45);
    EXPECT_EQ(status.GetRate(ScaledValue, 100), 60);

    status.UpdateValue(Rate, 1, 250);
    EXPECT_EQ(status.GetFinalValue(Rate, 1000), 1250);
    // 3 * 1250 / 1000 is 3.75, and the fraction is dropped.
    EXPECT_EQ(status.GetFinalValue(Rate, 3), 3);
    EXPECT_EQ(status.GetRate(Rate, 77), 77);

    // Saturated, not wrapped.
    status.UpdateValue(PlainValue, 2, INT32_MAX);
    EXPECT_EQ(status.GetFinalValue(PlainValue, 100), INT32_MAX);

    // A trait without a definition is refused.
    EXPECT_THROW(status.GetFinalValue(ModifierTrait::None, 0), std::logic_error);
}

TEST(AllianceStatusComponentTest, ExtractModifiersKeepsMilitaryTraitsInOrder) {
    AllianceStatusComponent status;
    EXPECT_EQ(status.ExtractModifiers().Count(), 0);
    status.UpdateValue(ItsRate, 1, 40);
    status.UpdateValue(PlainValue, 1, 5); // Development: left out
    status.UpdateValue(Rate, 1, 15);
    status.ClearValue(Rate, 1);
    const auto modifiers = status.ExtractModifiers();
    ASSERT_EQ(modifiers.Count(), 2);
    auto it = modifiers.begin();
    // Rate (101) comes before ItsRate (104) although it was updated later, and its cleared total
    // is still listed as 0.
    EXPECT_EQ(it->first, Rate);
    EXPECT_EQ(it->second, 0);
    ++it;
    EXPECT_EQ(it->first, ItsRate);
    EXPECT_EQ(it->second, 40);
}
