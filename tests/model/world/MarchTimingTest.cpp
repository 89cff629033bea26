/*
 * Pins the arithmetic of a march's movement: how fast it goes, how long a trip takes, how far
 * along it is at a given instant and what a speed-up does to its end. Most of it runs through
 * static functions of March with plain numbers, so each formula can be checked by itself; the last
 * case uses a march that keeps its progress and times between calls. Rates and cuts are in
 * thousandths.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"
#include "data/CalculateUnit.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

using Testing::ModifierRow;
using Testing::UserBuilder;

// Sample troops: infantry moves at 100, cavalry at 150, mages at 80.
constexpr int32_t InfantryT1 = 4010101;
constexpr int32_t CavalryT1 = 4010201;
constexpr int32_t MagesT1 = 4010401;
const DateTime Now = UserBuilder::DefaultNow();

TimeSpan Seconds(int64_t seconds) {
    return TimeSpan::FromSeconds(seconds);
}

// Registers both speed modifiers as rates and builds one player. Bonuses set in a case stay for
// the rest of that case, so the order of its checks matters.
class MarchTimingTest : public testing::Test {
protected:
    MarchTimingTest() {
        tables.Extend<Modifier>("Modifier",
                                {ModifierRow(ModifierTrait::SpeedupMarchRate, CalculateUnit::Rate),
                                 ModifierRow(ModifierTrait::SpeedupMarchMonsterRate, CalculateUnit::Rate)});
        user = UserBuilder().Build();
    }
    // Works out the speed of a march with the given troops. By default there is no parameter and
    // the alliance function is empty, which has to count as no bonus.
    float Speed(MarchTrait trait, std::initializer_list<std::pair<const int32_t, int32_t>> troopList,
                const MarchParameter* parameter = nullptr, const March::AllianceStatus& alliance = {}) const {
        March::TroopMap troops;
        for (const auto& [id, count] : troopList)
            troops.Set(id, count);
        return March::CalculateMarchSpeed(*user, alliance, trait, &troops, parameter);
    }

    Testing::ScopedTables tables;
    std::shared_ptr<User> user;
};

// The time is ceil(distance / (speed / 30)) + 11 seconds. For (3, 4) at speed 45 that is 5 / 1.5 =
// 3.33, rounded up to 4, so 15 s. The 11 s are added even when the distance is 0. Among the
// refused speeds, 1e-30 is positive, but this trip would need about 5e34 seconds, far more than a
// 64-bit count can hold.
TEST_F(MarchTimingTest, TravelTimesOfTheWorkedCases) {
    struct Case {
        Coordinate to;
        float speed;
        int64_t seconds;
    };
    const Case cases[] = {
        {{0, 0}, 30, 11},   {{3, 4}, 30, 16},      {{3, 4}, 45, 15}, {{100, 0}, 30, 111},
        {{10, 10}, 24, 29}, {{600, 600}, 30, 860}, {{1, 1}, 60, 12}, // 1.4142.. is cut to 1.41 first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(March::CalculateMarchTime(Coordinate(0, 0), c.to, c.speed), Seconds(c.seconds))
            << c.to.ToString() << " at " << c.speed;
        // The way back must take as long as the way out.
        EXPECT_EQ(March::CalculateMarchTime(c.to, Coordinate(0, 0), c.speed), Seconds(c.seconds));
    }
    // A speed that gives no time at all is refused instead of dividing by it.
    for (const float bad : {0.0f, -30.0f, std::numeric_limits<float>::quiet_NaN(), 1e-30f})
        EXPECT_THROW(March::CalculateMarchTime(Coordinate(0, 0), Coordinate(1199, 1199), bad),
                     ArgumentOutOfRangeException);
}

TEST_F(MarchTimingTest, TheSlowestTroopSetsTheBaseAndTheRatesScaleIt) {
    EXPECT_FLOAT_EQ(Speed(MarchTrait::AttackUser, {{InfantryT1, 10}, {CavalryT1, 5}}), 100.0f);
    // Every entry takes part, even one of no troops.
    EXPECT_FLOAT_EQ(Speed(MarchTrait::AttackUser, {{CavalryT1, 5}, {MagesT1, 0}}), 80.0f);
    // Scouts and dungeon marches ignore their troops; a march without troops explores.
    EXPECT_FLOAT_EQ(Speed(MarchTrait::ScoutUser, {{MagesT1, 5}}), static_cast<float>(March::ScoutSpeed()));
    EXPECT_FLOAT_EQ(Speed(MarchTrait::Dungeon, {{MagesT1, 5}}),
                    static_cast<float>(March::ExplorationSpeed()));
    // An empty troop map and a null one both give the exploring speed.
    EXPECT_FLOAT_EQ(Speed(MarchTrait::AttackUser, {}), 30.0f);
    EXPECT_FLOAT_EQ(March::CalculateMarchSpeed(*user, {}, MarchTrait::AttackUser, nullptr, nullptr), 30.0f);

    // A hell-gate rally triples the base before the rate: 30 x 3.
    MarchParameter hellGate(MarchTrait::JoinRally);
    // The tripling looks at the rally's trait in the parameter, not at the march's own, which is
    // only JoinRally.
    hellGate.SetRallyTrait(MarchTrait::AttackHellGate);
    EXPECT_FLOAT_EQ(Speed(MarchTrait::JoinRally, {}, &hellGate), 90.0f);

    // Player 100 + alliance 150 + parameter 50 = 300: 30 -> 39.
    user->Status().UpdateValue(ModifierTrait::SpeedupMarchRate, 1, 100);
    MarchParameter bought(MarchTrait::AttackUser);
    bought.IncreaseDivinePowerAbility(ModifierTrait::SpeedupMarchRate, 50);
    const March::AllianceStatus alliance = [](ModifierTrait trait) {
        return trait == ModifierTrait::SpeedupMarchRate ? 150 : 0;
    };
    EXPECT_FLOAT_EQ(Speed(MarchTrait::AttackUser, {}), 33.0f);
    EXPECT_FLOAT_EQ(Speed(MarchTrait::AttackUser, {}, &bought, alliance), 39.0f);

    // Against monsters the monster rate adds; 90 at 250 gives 112.5.
    user->Status().UpdateValue(ModifierTrait::SpeedupMarchMonsterRate, 1, 150);
    // 100 + 150 = 250, so 30 becomes 37.5.
    EXPECT_FLOAT_EQ(Speed(MarchTrait::AttackMonster, {}), 37.5f);
    EXPECT_FLOAT_EQ(Speed(MarchTrait::AttackUser, {}), 33.0f);
    // The monster rate goes by the march's own trait, so a joined rally gets the triple base but
    // only the general rate: 90 x 1.1 = 99.
    EXPECT_FLOAT_EQ(Speed(MarchTrait::JoinRally, {}, &hellGate), 99.0f);
    MarchParameter monsterRally(MarchTrait::AttackMonster);
    monsterRally.SetRallyTrait(MarchTrait::AttackHellGate);
    EXPECT_FLOAT_EQ(Speed(MarchTrait::AttackMonster, {}, &monsterRally), 112.5f);
}

TEST_F(MarchTimingTest, ProgressAndPositionAtThePhaseBoundaries) {
    const DateTime start = Now;
    const DateTime end = Now + Seconds(100);
    // Progress starts from the stored value and covers the rest in proportion: halfway through the
    // time, 0.2 + 0.8 x 0.5 = 0.6. Before the start it stays at the stored 0.2.
    EXPECT_DOUBLE_EQ(March::CalculateProgress(0.2, start - Seconds(5), start, end), 0.2);
    EXPECT_DOUBLE_EQ(March::CalculateProgress(0.2, start, start, end), 0.2);
    EXPECT_DOUBLE_EQ(March::CalculateProgress(0.2, start + Seconds(50), start, end), 0.6);
    EXPECT_DOUBLE_EQ(March::CalculateProgress(0.2, end, start, end), 1.0);
    EXPECT_DOUBLE_EQ(March::CalculateProgress(0.2, end + Seconds(1), start, end), 1.0);
    // An update time at or after the end: done for every instant after it.
    EXPECT_DOUBLE_EQ(March::CalculateProgress(0.2, end + Seconds(1), end + Seconds(1), end), 0.2);
    EXPECT_DOUBLE_EQ(March::CalculateProgress(0.2, end + Seconds(2), end + Seconds(1), end), 1.0);

    const Coordinate from(10, 20);
    const Coordinate to(0, 27);
    EXPECT_EQ(March::CalculateMovedCoordinate(from, to, 0.0), from);
    EXPECT_EQ(March::CalculateMovedCoordinate(from, to, 0.5), Coordinate(5, 23));
    // The distance moved is cut, not the resulting position: x moves by -9.9, cut to -9, which
    // gives 1. Cutting the position 0.1 instead would give 0.
    EXPECT_EQ(March::CalculateMovedCoordinate(from, to, 0.99), Coordinate(1, 26)); // truncated toward zero
    EXPECT_EQ(March::CalculateMovedCoordinate(from, to, 1.0), to);
}

// A speed-up stores the progress reached so far, moves the update time to the call and takes its
// share off the time still to go. The marker on the map therefore does not jump; it only moves
// faster from then on.
TEST_F(MarchTimingTest, ShorteningKeepsTheProgressAndCutsTheTimeStillToGo) {
    March march;
    march.SetUpdateTime(Now);
    march.SetOriginalEndTime(Now + Seconds(200));
    const DateTime halfway = Now + Seconds(100);
    const double before = march.GetProgress(halfway);
    march.Shorten(500, halfway);
    EXPECT_EQ(march.EndTime(), halfway + Seconds(50));
    // The original end stays as it was; the cut is kept apart as the shorten time, and the end is
    // the difference of the two.
    EXPECT_EQ(march.OriginalEndTime(), Now + Seconds(200));
    EXPECT_DOUBLE_EQ(march.GetProgress(halfway), before);
    EXPECT_DOUBLE_EQ(march.Progress(), 0.5);

    // A second speed-up at the same instant keeps the progress stored by the first.
    march.Shorten(500, halfway);
    // The second cut halves the 50 s that were left, not the first 100 s, so 75 s have been cut in
    // all.
    EXPECT_EQ(march.EndTime(), halfway + Seconds(25));
    EXPECT_DOUBLE_EQ(march.GetProgress(halfway), 0.5);
    EXPECT_DOUBLE_EQ(march.GetProgress(halfway + Seconds(25)), 1.0);

    // A march already past its end has nothing left to cut.
    march.Shorten(500, halfway + Seconds(40));
    EXPECT_EQ(march.EndTime(), halfway + Seconds(25));

    // Writing the end keeps the shortened time; reading gives back what was written.
    march.SetEndTime(Now + Seconds(10));
    EXPECT_EQ(march.EndTime(), Now + Seconds(10));
    EXPECT_EQ(march.ShortenTime(), Seconds(75));
    // Setting a gathering end clears the shortening instead, so the end is exactly the time given.
    march.SetGatheringEndTime(Now + Seconds(400));
    EXPECT_EQ(march.EndTime(), Now + Seconds(400));
    EXPECT_EQ(march.ShortenTime(), TimeSpan::Zero);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
