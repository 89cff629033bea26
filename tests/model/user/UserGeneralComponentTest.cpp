/*
 * Checks how a lord's stamina, health, experience and reward levels follow from stored values and
 * elapsed time. Nothing ticks in the background: a test stores a value with its time stamp, moves
 * a clock and reads a result worked out at that moment. There are two clocks: After() moves the
 * pinned clock that stamina follows, while UserAt() sets the user's own time that health follows.
 * The rates are constants loaded from the magic value table, so the rows must be in place before
 * ReloadConstants() runs, and the fixture reloads once more after dropping them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using UserComponents::UserGeneralComponent;

using Testing::Magic;

// The lord's rates as named constants (stamina every 300 s, bleeding 100 HP/h, recovery 50 HP/h, hard
// maximum 200), a rate row for the stamina speed-up, and both clocks pinned. The sample tables come back at
// the end.
class UserGeneralComponentTest : public ::testing::Test {
protected:
    static constexpr int32_t SpeedupSource = 77;

    void SetUp() override {
        user = Testing::UserBuilder().At(start).Build();
        tables.emplace();
        tables
            ->Replace<MagicValue>("magicValue", {Magic("magic.InitValue.MaxStamina", 100),
                                                 Magic("magic.InitValue.HardMaxStamina", 200),
                                                 Magic("magic.InitValue.RecoveryLordStamina", 300),
                                                 Magic("magic.InitValue.PreventBleedingByHour", 100),
                                                 Magic("magic.InitValue.RecoveryLordHPByHour", 50)})
            .Extend<Modifier>("Modifier", {Testing::ModifierRow(ModifierTrait::SpeedupRecoveryLordStaminaRate,
                                                                CalculateUnit::Rate)});
        // Must follow the Replace above, because the constants are taken from the table at this
        // call and not when a rate is used.
        UserGeneralComponent::ReloadConstants();
        // Health tops out at 1000.
        user->Status().UpdateValue(ModifierTrait::MaxDurabilityValue, 1, 1000);
    }

    void TearDown() override {
        // The tables go first so that the reload picks up the sample values again. In the other
        // order this fixture's rates would leak into later tests.
        tables.reset();
        UserGeneralComponent::ReloadConstants();
    }

    UserGeneralComponent& General() { return user->General(); }
    // Value and stamp belong together: current stamina is the stored value plus the time since the
    // stamp divided by the interval.
    void StoreStamina(int32_t value) {
        General().SetLastUpdatedStamina(value);
        General().SetStaminaUpdateTime(clock);
    }
    // The rate is in permille and cuts the interval: 500 turns 300 s into 300 x (1000 - 500) /
    // 1000 = 150 s.
    void Speedup(int32_t permille) {
        user->Status().UpdateValue(ModifierTrait::SpeedupRecoveryLordStaminaRate, SpeedupSource, permille);
    }
    void After(int64_t seconds) { clock = clock.AddSeconds(seconds); }
    void UserAt(DateTime time) { user->SetNow(time); }

    const DateTime start = Testing::UserBuilder::DefaultNow();
    DateTime clock = start;
    // Optional so that TearDown can end the table override before it reloads the constants, which
    // a plain member would not allow.
    std::optional<Testing::ScopedTables> tables;
    std::shared_ptr<User> user;
    // Reads the clock member at each call, so After() takes effect at once. It is declared last
    // and therefore destroyed first, while the clock it captures still exists.
    Testing::PinnedClock pinned{[this] { return clock; }};
};

TEST_F(UserGeneralComponentTest, StaminaRegeneratesOnePointPerIntervalUpTo100) {
    StoreStamina(40);
    After(299);
    EXPECT_EQ(40, General().CurrentStamina());
    After(1);
    EXPECT_EQ(41, General().CurrentStamina());
    // The total is now 30300 s, or 101 points. 40 + 101 would be 141, so the cap of 100 decides.
    After(300 * 100);
    EXPECT_EQ(100, General().CurrentStamina());
    EXPECT_FLOAT_EQ(0.0f, General().GetTotalRecoveryTime());
}

TEST_F(UserGeneralComponentTest, StaminaAbove100DoesNotRegenerateAndStopsAtTheHardMaximum) {
    StoreStamina(120);
    // Ten intervals pass, which would give 130 if regeneration ran above 100.
    After(3000);
    EXPECT_EQ(120, General().CurrentStamina());
    StoreStamina(250);
    EXPECT_EQ(200, General().CurrentStamina());
}

TEST_F(UserGeneralComponentTest, SpeedupShortensTheInterval) {
    Speedup(500);
    EXPECT_FLOAT_EQ(150.0f, General().GetOneStaminaRecoverySeconds());
    StoreStamina(40);
    After(150);
    EXPECT_EQ(41, General().CurrentStamina());
    // From 41 to 100 there are 59 points left, and exactly one interval has passed, so no partial
    // progress shortens the wait.
    EXPECT_FLOAT_EQ(150.0f * 59, General().GetTotalRecoveryTime());
}

TEST_F(UserGeneralComponentTest, FullSpeedupFillsStaminaAtOnce) {
    // The interval becomes 0 here, so the point count cannot come from dividing the elapsed time
    // by it. Stamina reads as full instead.
    Speedup(1000);
    StoreStamina(10);
    EXPECT_EQ(100, General().CurrentStamina());
    EXPECT_FLOAT_EQ(0.0f, General().RecoveryValue());
}

// Above 100 % the interval would turn negative and stamina would drain as time passes.
TEST_F(UserGeneralComponentTest, SpeedupAbove100PercentNeverDrainsStamina) {
    Speedup(1500);
    StoreStamina(40);
    // The steps add up: the checks run at 0, 1, 601 and 87001 s after the stamp. The first shows
    // that stamina is full with no time passed at all.
    for (const int64_t seconds : {0, 1, 600, 86400}) {
        After(seconds);
        EXPECT_EQ(100, General().CurrentStamina()) << seconds;
    }
    EXPECT_FLOAT_EQ(0.0f, General().GetOneStaminaRecoverySeconds());
    EXPECT_FLOAT_EQ(0.0f, General().GetTotalRecoveryTime());
    EXPECT_FLOAT_EQ(0.0f, General().GetNextRecoverySeconds());
}

TEST_F(UserGeneralComponentTest, IncreaseStaminaAtTheTopRestartsTheClock) {
    StoreStamina(95);
    const DateTime stored = clock;
    After(10);
    // 10 s is less than one point, so 95 + 10 = 105. Reaching the top drops the partial progress
    // and moves the stamp to now.
    General().IncreaseStamina(10);
    EXPECT_EQ(105, General().LastUpdatedStamina());
    EXPECT_EQ(clock, General().StaminaUpdateTime());
    EXPECT_NE(stored, General().StaminaUpdateTime());
    // 105 + 500 is cut to the hard maximum of 200, not to the regeneration limit of 100.
    General().IncreaseStamina(500);
    EXPECT_EQ(200, General().LastUpdatedStamina());
}

TEST_F(UserGeneralComponentTest, IncreaseStaminaBelowTheTopKeepsTheProgressTowardTheNextPoint) {
    StoreStamina(50);
    const DateTime stored = clock;
    After(180); // 0.6 of a point
    EXPECT_FLOAT_EQ(0.6f, General().RecoveryValue());
    General().IncreaseStamina(10);
    EXPECT_EQ(60, General().LastUpdatedStamina());
    // The old stamp has to survive. Moving it to now would throw away the 180 s already waited and
    // make the next point take 300 s instead of 120 s.
    EXPECT_EQ(stored, General().StaminaUpdateTime());
    EXPECT_NEAR(120.0f, General().GetNextRecoverySeconds(), 0.01f);
    After(119);
    EXPECT_EQ(60, General().CurrentStamina());
    After(1);
    EXPECT_EQ(61, General().CurrentStamina());
}

TEST_F(UserGeneralComponentTest, DecreaseStamina) {
    struct Case {
        int32_t stored;
        int32_t expected;
        bool restartsClock;
    };
    // The clock restarts when the stored value was at or above 100, because no regeneration was
    // running. With the old stamp the 60 s spent at the top would count as progress. From 80 the
    // stamp stays, which keeps the 0.2 of a point already earned.
    for (const Case c : {Case{110, 90, true}, Case{100, 80, true}, Case{80, 60, false}}) {
        StoreStamina(c.stored);
        const DateTime stored = clock;
        After(60);
        General().DecreaseStamina(20);
        EXPECT_EQ(c.expected, General().LastUpdatedStamina()) << c.stored;
        EXPECT_EQ(c.restartsClock ? clock : stored, General().StaminaUpdateTime()) << c.stored;
    }
    // The regenerated points are banked: 80 with 1.2 points regenerated, less 20, is 61 now.
    StoreStamina(80);
    After(360);
    General().DecreaseStamina(20);
    EXPECT_EQ(61, General().CurrentStamina());
}

TEST_F(UserGeneralComponentTest, HealthBleedsThenRecoversUpToMaximum) {
    General().SetLastUpdatedHP(500);
    General().SetHPUpdateTime(start);
    General().SetBleedingEndTime(start.AddHours(2));
    // One hour of bleeding costs 100: 500 becomes 400, then 300 at the end of the second hour.
    UserAt(start.AddHours(1));
    EXPECT_EQ(400, General().CurrentHP());
    UserAt(start.AddHours(2));
    EXPECT_EQ(300, General().CurrentHP());
    // 50 per hour: the first point back 72 s after the bleeding ends.
    UserAt(start.AddHours(2).AddSeconds(71));
    EXPECT_EQ(300, General().CurrentHP());
    UserAt(start.AddHours(2).AddSeconds(72));
    EXPECT_EQ(301, General().CurrentHP());
    // Two hours of recovery at 50 give 100 points on top of 300.
    UserAt(start.AddHours(4));
    EXPECT_EQ(400, General().CurrentHP());
    // 98 hours of recovery would add 4900, so the maximum of 1000 limits the result.
    UserAt(start.AddHours(100));
    EXPECT_EQ(1000, General().CurrentHP());
    EXPECT_EQ(1000, General().MaxHP());
}

TEST_F(UserGeneralComponentTest, WoundedLordDoesNotRecover) {
    General().SetLastUpdatedHP(500);
    General().SetHPUpdateTime(start);
    General().SetBleedingEndTime(start.AddHours(2));
    UserAt(start.AddHours(3));
    // Wounding first banks the health of that moment and stamps it: 500 - 200 for two hours of
    // bleeding + 50 for one hour of recovery = 350.
    General().SetWounded(true);
    EXPECT_EQ(350, General().LastUpdatedHP());
    EXPECT_EQ(start.AddHours(3), General().HPUpdateTime());
    UserAt(start.AddHours(10));
    EXPECT_EQ(350, General().CurrentHP());
    // Healing must start a new stamp at hour 10. Two hours later 350 + 100 = 450, whereas counting
    // from hour 3 would give 800.
    General().SetWounded(false);
    UserAt(start.AddHours(12));
    EXPECT_EQ(450, General().CurrentHP());
}

TEST_F(UserGeneralComponentTest, BleedingToZeroStaysAtZeroUntilANewStart) {
    General().SetLastUpdatedHP(150);
    General().SetHPUpdateTime(start);
    General().SetBleedingEndTime(start.AddHours(2));
    // 150 points last an hour and a half at 100 per hour, so the last half hour must not push the
    // value below zero.
    UserAt(start.AddHours(2));
    EXPECT_EQ(0, General().CurrentHP());
    UserAt(start.AddHours(50));
    EXPECT_EQ(0, General().CurrentHP());

    General().ResetBleeding(start.AddHours(50));
    EXPECT_EQ(1000, General().CurrentHP());
    UserAt(start.AddHours(51));
    // The new bleeding runs from hour 51 to hour 53. The stored value stays at the full 1000 and
    // loses 100 by hour 52.
    General().UpdateBleeding(start.AddHours(51), start.AddHours(53));
    EXPECT_EQ(1000, General().LastUpdatedHP());
    UserAt(start.AddHours(52));
    EXPECT_EQ(900, General().CurrentHP());
}

TEST_F(UserGeneralComponentTest, BanishTimeIsWhenBleedingEmptiesHealth) {
    const DateTime ten(2026, 3, 1, 10, 0, 0);
    General().SetLastUpdatedHP(50);
    General().SetHPUpdateTime(ten);
    // 50 points last 30 minutes at 100 per hour. Bleeding that stops after 20 minutes never
    // empties them, which is reported as MaxValue.
    General().SetBleedingEndTime(ten.AddMinutes(20));
    EXPECT_EQ(DateTime::MaxValue, General().BanishTime());
    General().SetBleedingEndTime(ten.AddHours(1));
    EXPECT_EQ(ten.AddMinutes(30), General().BanishTime());
}

TEST_F(UserGeneralComponentTest, AddExpGainsSeveralLevelsAndTheirTalentPoints) {
    // Sample levels: 2 at 100, 3 at 300, 4 at 600 experience; one talent point per level.
    General().SetLevel(1);
    const int32_t points = user->Talent().UsableTalentPoint();
    // 350 passes the thresholds at 100 and 300 in one call. Experience is a running total, so it
    // stays 350 and is not reduced by the levels gained.
    General().AddExp(350);
    EXPECT_EQ(3, General().Level());
    EXPECT_EQ(350, General().Exp());
    EXPECT_EQ(points + 2, user->Talent().UsableTalentPoint());

    General().AddExp(250); // exactly the next threshold
    EXPECT_EQ(4, General().Level());
    EXPECT_EQ(600, General().Exp());

    // Zero and negative amounts change nothing, so experience cannot be taken away through this
    // call.
    General().AddExp(0);
    General().AddExp(-50);
    EXPECT_EQ(600, General().Exp());
}

TEST_F(UserGeneralComponentTest, ExperienceStopsAtTheHighestLevel) {
    General().SetLevel(8);
    General().SetExp(5000);
    // The sum with the stored experience is beyond 32 bits.
    General().AddExp(std::numeric_limits<int32_t>::max());
    // 5000 plus the 32-bit maximum must be summed in a wider type before it is limited to level 10
    // and 9000 experience.
    EXPECT_EQ(10, General().Level());
    EXPECT_EQ(9000, General().Exp());
    General().AddExp(500);
    EXPECT_EQ(9000, General().Exp());
}

TEST_F(UserGeneralComponentTest, RewardLevels) {
    General().SetLevel(6);
    General().SetLastRewardedLevel(3);
    // The set runs from the level after the last rewarded one up to the current level, and is
    // empty when the two are equal.
    EXPECT_EQ((std::set<int32_t>{4, 5, 6}), General().GetRewardLevelSet());
    General().SetLastRewardedLevel(6);
    EXPECT_TRUE(General().GetRewardLevelSet().empty());
}

TEST_F(UserGeneralComponentTest, NewPlayerStartingValues) {
    UserGeneralComponent general(*user);
    // The last rewarded level is 1 even before the starting values are set, so a new lord at level
    // 1 has no reward waiting.
    EXPECT_EQ(1, general.LastRewardedLevel());
    general.SetStartingValues();
    EXPECT_EQ(1, general.Level());
    EXPECT_EQ(100, general.LastUpdatedHP());
    EXPECT_EQ(100, general.LastUpdatedStamina());
    EXPECT_EQ(user->Now(), general.StaminaUpdateTime());
    EXPECT_EQ(9400001, general.IconIndex());
    EXPECT_FALSE(general.FinishedTutorial());
    general.SetTutorialPhase(8);
    EXPECT_TRUE(general.FinishedTutorial());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
