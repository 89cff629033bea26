/*
 * Checks the status ledger, which holds for each modifier trait a set of shares keyed by their
 * source, and what is computed from it. Shares enter through UpdateValue and leave through
 * ClearValue; totals, rates, final values, military extracts and the log are read from them. Rates
 * are in thousandths, so 200 means 20 percent. Time matters in two places, running city buffs and
 * resource records, and the tests move it with SetNow on the user's model clock, which starts at
 * second 1000.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/LogLevel.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Building.h"
#include "data/Modifier.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample modifier rows used here: 1 ProductionFoodValue (Value, scaled by 5), 5 ProductionFoodRate (Rate),
// 14 SpeedupConstructionRate and 15 SpeedupResearchRate (Rate, Development), 63 AddFoodValue (Value, no
// rate), 79 / 90 (Rate, Military), 102 (Value, Military). Trait 250 has no row.
constexpr auto NoRow = static_cast<ModifierTrait>(250);

// Gives a time as whole seconds after TimeHelper::Pivot; the cast keeps the tick multiplication in
// 64 bits.
DateTime AtSecond(int32_t second) {
    return DateTime(TimeHelper::Pivot + static_cast<int64_t>(second) * TimeSpan::TicksPerSecond);
}

// A resource record in the city with the production and storage its level gives, and the production share
// that level pushed under the building's key.
std::shared_ptr<UserProductionBuilding> AddRecord(User& user, int32_t key, ModifierTrait production,
                                                  int32_t rate) {
    Building row;
    row.modifier01 = production;
    row.modifier01Value = rate;
    row.modifier02 = ModifierTrait::MaxStorageFoodValue;
    // The storage limit is far above the few hundred units the tests produce, so amounts are not
    // capped and the expected numbers depend on rate and time alone.
    row.modifier02Value = 1'000'000;
    auto record = std::make_shared<UserProductionBuilding>(user, key);
    record->RefreshFactors(row);
    user.City().productionBuildings->Add(key, record);
    // The share must use the same key as the record, because GetResourceProductionValue finds a
    // building's production by looking up the record's key among the trait's shares.
    user.Status().UpdateValue(production, key, rate);
    return record;
}

class UserStatusComponentTest : public ::testing::Test {
protected:
    std::shared_ptr<User> user = Testing::UserBuilder().At(AtSecond(1000)).Loaded();
    UserStatusComponent& status = user->Status();
};

TEST_F(UserStatusComponentTest, SharesReplaceEachOtherAndAClearedSourceKeepsItsKey) {
    const auto trait = ModifierTrait::SpeedupConstructionRate;
    status.UpdateValue(trait, 7, 100);
    // A second write from source 7 replaces its 100 instead of adding to it, so the total is 40
    // and not 140.
    status.UpdateValue(trait, 7, 40);
    EXPECT_EQ(40, status.statusValue(trait));
    status.UpdateValue(trait, 9, 5);
    EXPECT_EQ(45, status.statusValue(trait));
    status.ClearValue(trait, 7);
    EXPECT_EQ(5, status.statusValue(trait));
    EXPECT_EQ(0, status.FindStatusValue(trait, 7));
    EXPECT_EQ(5, status.FindStatusValue(trait, 9));

    const auto entry = status.GetStatusValue(trait);
    ASSERT_NE(nullptr, entry);
    std::vector<std::pair<int32_t, int32_t>> shares;
    for (const auto& [source, share] : entry->IndividualValues())
        shares.emplace_back(source, share);
    // Source 7 stays in the list with a share of 0 and keeps its place before 9.
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{7, 0}, {9, 5}}), shares);
}

TEST_F(UserStatusComponentTest, UnwrittenTraitReadsZeroAndClearingCreatesItsEntry) {
    const auto trait = ModifierTrait::SpeedupResearchRate;
    // Reading leaves the ledger as it was: after both lookups the trait still has no entry. The
    // clear below does create one, with total 0 and a zero share for source 3.
    EXPECT_EQ(0, status.statusValue(trait));
    EXPECT_EQ(0, status.FindStatusValue(trait, 3));
    EXPECT_EQ(nullptr, status.GetStatusValue(trait));

    status.ClearValue(trait, 3);
    const auto entry = status.GetStatusValue(trait);
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(0, entry->TotalValue());
    EXPECT_TRUE(entry->IndividualValues().ContainsKey(3));
}

TEST_F(UserStatusComponentTest, TotalStaysTheExactSumOfSharesBeyondTheIntRange) {
    const auto trait = ModifierTrait::SpeedupConstructionRate;
    status.UpdateValue(trait, 1, INT32_MAX);
    status.UpdateValue(trait, 2, INT32_MAX);
    EXPECT_EQ(INT32_MAX, status.statusValue(trait)); // saturated, not wrapped
    // This shows that the total is held exactly and clamped just when read. The exact sum is
    // INT32_MAX - 3; a total already clamped to INT32_MAX would drop by INT32_MAX + 3 here and end
    // at -3.
    status.UpdateValue(trait, 1, -3);
    EXPECT_EQ(INT32_MAX - 3, status.statusValue(trait));
    status.ClearValue(trait, 2);
    EXPECT_EQ(-3, status.statusValue(trait));
}

TEST_F(UserStatusComponentTest, RateFollowsTheUnitAndTheRateDependency) {
    // ProductionFoodValue takes its rate from ProductionFoodRate, so the 200 written here also
    // scales the 777 below: 777 x 1200 / 1000 = 932.4, cut to 932.
    status.UpdateValue(ModifierTrait::ProductionFoodRate, 1, 200);
    status.UpdateValue(ModifierTrait::ProductionFoodValue, 1, 777);
    status.UpdateValue(ModifierTrait::AddFoodValue, 1, 50);
    // The share is stored, yet both the rate and the item read 0, since without a definition the
    // unit is unknown.
    status.UpdateValue(NoRow, 1, 9);

    struct Case {
        ModifierTrait trait;
        int32_t rate;
        int32_t item;
    };
    const Case cases[] = {
        {ModifierTrait::ProductionFoodRate, 200, 200},  // a Rate trait: its own rate
        {ModifierTrait::ProductionFoodValue, 200, 932}, // the dependency's rate; 777 x 1.2 truncated
        {ModifierTrait::AddFoodValue, 0, 50},           // a Value trait without dependency has no rate
        {NoRow, 0, 0},                                  // no definition: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.trait));
        EXPECT_EQ(c.rate, status.GetRate(c.trait));
        EXPECT_EQ(c.item, status.Item(c.trait));
        // The index operator must agree with Item for each kind of trait.
        EXPECT_EQ(c.item, status[c.trait]);
    }
}

TEST_F(UserStatusComponentTest, ACityBuffCountsInTheRateWhileItRunsAtTheModelClock) {
    status.UpdateValue(ModifierTrait::ProductionFoodRate, 1, 200);
    const DateTime end = AtSecond(1060);
    // Sample item 1500001 carries the amount 300.
    user->Buff().AddCityBuff(ModifierTrait::ProductionFoodRate,
                             std::make_shared<SimpleQueue>(1500001, AtSecond(1000), end));
    // The standing share and the running buff add up, 200 + 300 = 500. The value trait sees the
    // same rate through its dependency, so 1000 becomes 1000 x 1500 / 1000 = 1500.
    EXPECT_EQ(500, status.GetRate(ModifierTrait::ProductionFoodRate));
    EXPECT_EQ(500, status.GetRate(ModifierTrait::ProductionFoodValue));
    EXPECT_EQ(1500, status.GetFinalValue(ModifierTrait::ProductionFoodValue, 1000));

    // The end instant still belongs to the buff; one second later just the standing 200 is left.
    // No ledger call is made in between, so the rate follows the clock at the time of reading.
    user->SetNow(end);
    EXPECT_EQ(500, status.GetRate(ModifierTrait::ProductionFoodRate));
    user->SetNow(AtSecond(1061));
    EXPECT_EQ(200, status.GetRate(ModifierTrait::ProductionFoodRate));
}

TEST_F(UserStatusComponentTest, FinalValueScalesByTheRateTruncatingAndSaturating) {
    status.UpdateValue(ModifierTrait::SpeedupConstructionRate, 1, 200);
    status.UpdateValue(ModifierTrait::SpeedupResearchRate, 1, 500);
    // 250 x 1200 / 1000 = 300 exactly. With rate 500, 1 gives 1.5 and is cut to 1, -7 gives -10.5
    // and is cut to -10, and INT32_MAX would exceed the range and is held at its maximum.
    EXPECT_EQ(300, status.GetFinalValue(ModifierTrait::SpeedupConstructionRate, 250));
    EXPECT_EQ(1, status.GetFinalValue(ModifierTrait::SpeedupResearchRate, 1));
    EXPECT_EQ(-10, status.GetFinalValue(ModifierTrait::SpeedupResearchRate, -7)); // toward zero
    EXPECT_EQ(INT32_MAX, status.GetFinalValue(ModifierTrait::SpeedupResearchRate, INT32_MAX));
    // Without a raw value the stored total is the base: 200 x 1.2.
    EXPECT_EQ(240, status.GetFinalValue(ModifierTrait::SpeedupConstructionRate));

    status.UpdateValue(ModifierTrait::AddFoodValue, 4, 1000);
    // AddFoodValue has no rate dependency, so its stored total comes back unscaled.
    EXPECT_EQ(1000, status.GetFinalValue(ModifierTrait::AddFoodValue));
}

TEST_F(UserStatusComponentTest, FinalValueOfATraitWithoutDefinitionIsUnscaled) {
    status.UpdateValue(NoRow, 1, 70);
    // A raw value passed in takes the place of the stored 70; without one the stored total is
    // returned.
    EXPECT_EQ(40, status.GetFinalValue(NoRow, 40));
    EXPECT_EQ(70, status.GetFinalValue(NoRow));
}

TEST_F(UserStatusComponentTest, ExtractModifiersHoldsOnlyMilitaryTotalsInTraitOrder) {
    status.UpdateValue(ModifierTrait::ProductionFoodRate, 1, 10);
    status.UpdateValue(ModifierTrait::SpeedupConstructionRate, 1, 20);
    status.UpdateValue(ModifierTrait::AddFoodValue, 1, 30);
    // Shares of other categories are left out, and the loaded user brings no military entry of its
    // own.
    EXPECT_EQ(0, status.ExtractModifiers().Count());

    const auto military102 = static_cast<ModifierTrait>(102);
    const auto military79 = static_cast<ModifierTrait>(79);
    const auto military90 = static_cast<ModifierTrait>(90);
    // The traits are written as 102, 79, 90 but must come out ascending. Sources add up (30 + 4 =
    // 34), negative totals are kept, and the cleared trait 90 still appears with 0 because
    // clearing made its entry.
    status.UpdateValue(military102, 1, -5);
    status.UpdateValue(military79, 1, 30);
    status.UpdateValue(military79, 2, 4);
    status.ClearValue(military90, 1);
    status.UpdateValue(NoRow, 1, 9);

    std::vector<std::pair<ModifierTrait, int32_t>> extracted;
    for (const auto& [trait, total] : status.ExtractModifiers())
        extracted.emplace_back(trait, total);
    EXPECT_EQ((std::vector<std::pair<ModifierTrait, int32_t>>{
                  {military79, 34}, {military90, 0}, {military102, -5}}),
              extracted);
}

TEST_F(UserStatusComponentTest, ResourceProductionSumsTheSharesOfTheRecordsOfThatKind) {
    AddRecord(*user, 11, ModifierTrait::ProductionWoodValue, 100);
    AddRecord(*user, 12, ModifierTrait::ProductionWoodValue, 150);
    AddRecord(*user, 13, ModifierTrait::ProductionFoodValue, 200);
    status.UpdateValue(ModifierTrait::ProductionWoodValue, 2001, 50); // not a building: not counted

    // Records 11 and 12 give 100 + 150 = 250. Key 2001 has no production record, so its 50 stays
    // out although it is part of the trait's total.
    EXPECT_EQ(250, status.GetResourceProductionValue(ModifierTrait::ProductionWoodValue));
    EXPECT_EQ(200, status.GetResourceProductionValue(ModifierTrait::ProductionFoodValue));
    EXPECT_EQ(0, status.GetResourceProductionValue(ModifierTrait::ProductionIronValue));
    // A trait with no matching record gives 0, as does None.
    EXPECT_EQ(0, status.GetResourceProductionValue(ModifierTrait::None));
}

TEST_F(UserStatusComponentTest, OnlyAPerResourceRateChangeBanksEveryRecordFirst) {
    const auto farm = AddRecord(*user, 11, ModifierTrait::ProductionFoodValue, 3600);
    const auto sawmill = AddRecord(*user, 12, ModifierTrait::ProductionWoodValue, 7200);

    user->SetNow(AtSecond(1100));
    // None of these three writes is a per-resource rate change, so both records keep their update
    // time of 1000 although the clock is at 1100.
    status.ClearValue(ModifierTrait::ProductionAllRate, 1);
    status.UpdateValue(ModifierTrait::ProductionFoodValue, 11, 3600);
    status.UpdateValue(ModifierTrait::SpeedupConstructionRate, 1, 10);
    EXPECT_EQ(1000, farm->UpdateTime());
    EXPECT_EQ(1000, sawmill->UpdateTime());

    // The records must be banked before the new rate takes effect, otherwise the past 100 seconds
    // would be paid at the doubled speed. The sawmill is banked too, although the change concerns
    // food: 100 s at 7200 per hour is 200.
    status.UpdateValue(ModifierTrait::ProductionFoodRate, 1, 1000);
    EXPECT_EQ(1100, farm->UpdateTime());
    EXPECT_EQ(100, farm->StoredAmount()); // 100 s at the old 3600 per hour
    EXPECT_EQ(1100, sawmill->UpdateTime());
    EXPECT_EQ(200, sawmill->StoredAmount());

    user->SetNow(AtSecond(1200));
    // 100 banked plus 100 s at 3600 x 2 per hour, another 200.
    EXPECT_EQ(300, farm->CurrentAmount()); // then 100 s at 7200 per hour
    // Clearing a per-resource rate banks as well, even for mana, which neither record produces.
    // The sawmill adds 200 to its 200.
    status.ClearValue(ModifierTrait::ProductionManaRate, 1);
    EXPECT_EQ(300, farm->StoredAmount());
    EXPECT_EQ(400, sawmill->StoredAmount());
}

TEST_F(UserStatusComponentTest, LogWritesAHeaderAndOneLinePerTraitInTraitOrder) {
    status.UpdateValue(ModifierTrait::SpeedupConstructionRate, 3, 1500);
    status.UpdateValue(ModifierTrait::SpeedupConstructionRate, 1, 2);
    status.UpdateValue(ModifierTrait::ProductionFoodRate, 8, 1234567);

    // The capture starts after the writes, so that the line count below covers the output of
    // LogStatusValue.
    Testing::LogCapture log;
    status.LogStatusValue();

    const auto padRight = [](std::string text, std::size_t width) {
        // Taking the larger of the two sizes pads short text without cutting a longer one.
        text.resize(std::max(width, text.size()), ' ');
        return text;
    };
    const auto padLeft = [](const std::string& text, std::size_t width) {
        // The comparison comes first because the sizes are unsigned and a negative difference
        // would wrap to a huge length.
        return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
    };
    // Traits are sorted, so ProductionFoodRate comes first though it was written last, while
    // shares keep the order of writing, 3 before 1. The total is 1,500 + 2 = 1,502.
    const std::vector<std::string> expected = {
        padRight("ModifierTrait", 34) + " " + padRight("Total", 15) + " IndividualValues",
        "[" + padRight("ProductionFoodRate", 30) + "] : " + padLeft("1,234,567", 15) + " ( 8:1,234,567 )",
        "[" + padRight("SpeedupConstructionRate", 30) + "] : " + padLeft("1,502", 15) + " ( 3:1,500, 1:2 )",
    };
    // A fatal check, since the loop indexes the captured lines by the expected count.
    ASSERT_EQ(expected.size(), log.Lines().size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(LogLevel::Info, log.Lines()[i].level);
        EXPECT_EQ(expected[i], log.Lines()[i].text);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
