/*
 * Checks how a quest goal and its key become a progress number. Many goals turn into one
 * statistics counter; two parameterised suites fill counters by hand and ask
 * GetAccumulatedProgress for the value, one with keys that must hit and one with keys that must
 * miss. Research level, hero, lord level and kill goals are instead read from the user's
 * components as they stand. Input without a measure has three outcomes, depending on goal and key:
 * 0 in silence, 0 with a warning, or an ArgumentException.
 */
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/GoalTrait.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/QuestHelper.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

// One row of the goal table. Some goals ignore the key: HuntDungeonMonster with key 9 still reads
// counter 200.
struct CounterCase {
    GoalTrait goal;
    int32_t key;
    int32_t counter; // the statistics key the goal reads
};

// GoogleTest finds PrintTo through the namespace of the type and uses it to show the parameter of
// a failing case; without it a plain struct is printed as raw bytes.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << ToString(c.goal) << " key " << c.key << " -> counter " << c.counter;
}

class QuestHelperCounterTest : public ::testing::TestWithParam<CounterCase> {};

// Every goal read from one counter: that counter (and no neighbour of it) is what the goal returns.
TEST_P(QuestHelperCounterTest, ReadsItsCounter) {
    const CounterCase c = GetParam();
    auto user = Testing::UserBuilder().Build();
    // The neighbours get 1 and 2, so an offset by one shows in the result. The value itself is too
    // large for 32 bits, so a narrowed read shows as well.
    user->Statistics().Increase(c.counter - 1, 1);
    user->Statistics().Increase(c.counter, 1234567890123LL);
    user->Statistics().Increase(c.counter + 1, 2);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, c.goal, c.key), 1234567890123LL);
}

// Many goals add the key to a base: HarvestRss 1 reads 110 + 1. TrainTroop goes in hundreds, yet
// key 7 reads 2900 and not 2700, so plain arithmetic does not cover it. StartConstruction 1120300
// becomes 11203, then 203, then 4000 + 203; StartResearch 10000500 becomes 100005, then 5, then
// 100000 + 5. LevelUpHero 2 reads 1302, the counter that a hero's level gain raises.
INSTANTIATE_TEST_SUITE_P(
    GoalTable, QuestHelperCounterTest,
    ::testing::Values(
        CounterCase{GoalTrait::HourlyProductionRss, 2, 102}, CounterCase{GoalTrait::HarvestRss, 1, 111},
        CounterCase{GoalTrait::GatherPlantation, 5, 125},
        CounterCase{GoalTrait::GatherSuperPlantation, 3, 243}, CounterCase{GoalTrait::PlunderRss, 4, 134},
        CounterCase{GoalTrait::IncreasedPower, 0, 140}, CounterCase{GoalTrait::IncreasedPower, 2, 142},
        CounterCase{GoalTrait::Power, 3, 153}, CounterCase{GoalTrait::HuntMonster, 7, 1007},
        CounterCase{GoalTrait::HuntDungeonMonster, 9, 200}, CounterCase{GoalTrait::HuntDungeonBoss, 0, 201},
        CounterCase{GoalTrait::TrainTroop, 0, 2000}, CounterCase{GoalTrait::TrainTroop, 5, 2500},
        CounterCase{GoalTrait::TrainTroop, 6, 2600}, CounterCase{GoalTrait::TrainTroop, 7, 2900},
        CounterCase{GoalTrait::TrainTroopID, 4010101, 2101}, CounterCase{GoalTrait::RankupHero, 3, 263},
        CounterCase{GoalTrait::EquipGem, 2, 1102}, CounterCase{GoalTrait::ForgeEquipment, 4, 1204},
        CounterCase{GoalTrait::EnhanceEquipment, 1, 1211},
        CounterCase{GoalTrait::TryEnhanceEquipment, 1, 1221}, CounterCase{GoalTrait::PlayCardGame, 0, 230},
        CounterCase{GoalTrait::MathCardGame, 3, 234}, CounterCase{GoalTrait::CapturePrisoner, 2, 3002},
        CounterCase{GoalTrait::ReleasePrisoner, 1, 3101}, CounterCase{GoalTrait::ExecutePrisoner, 0, 3200},
        CounterCase{GoalTrait::ExtractGem, 0, 161}, CounterCase{GoalTrait::TryExtractGem, 0, 160},
        CounterCase{GoalTrait::SuccessScoutCity, 0, 180}, CounterCase{GoalTrait::WinPvPAttack, 0, 170},
        CounterCase{GoalTrait::WinPvPDefense, 0, 171}, CounterCase{GoalTrait::KillPvPTroop, 0, 172},
        CounterCase{GoalTrait::KillPvPTroopTier, 4, 1404}, CounterCase{GoalTrait::DeadPvPTroop, 0, 173},
        CounterCase{GoalTrait::TreatmentTroop, 0, 174}, CounterCase{GoalTrait::DepartureHostRally, 0, 250},
        CounterCase{GoalTrait::DepartureJoinRally, 0, 251},
        CounterCase{GoalTrait::ParticipateBidding, 0, 210}, CounterCase{GoalTrait::SucceedBidding, 0, 211},
        CounterCase{GoalTrait::SucceedTrading, 0, 212}, CounterCase{GoalTrait::HuntHellgate, 0, 202},
        CounterCase{GoalTrait::JoinOrCreateAlliance, 0, 222},
        CounterCase{GoalTrait::AssistAllianceMember, 0, 223},
        CounterCase{GoalTrait::DonateAllianceResearch, 0, 220},
        CounterCase{GoalTrait::DonateAllianceBuilding, 0, 221},
        CounterCase{GoalTrait::UseActiveTalent, 0, 190},
        // Building class (family / 100) mod 1000, research class (id / 100) mod 100000, hero class id mod
        // 10000, the level of the monster row.
        CounterCase{GoalTrait::StartConstruction, 1120300, 4203},
        CounterCase{GoalTrait::StartResearch, 10000500, 100005},
        CounterCase{GoalTrait::StartRankupHeroID, 30000123, 10123},
        CounterCase{GoalTrait::StartHuntMonsterID, 6000001, 5001},
        CounterCase{GoalTrait::TrainTroopTier, 3, 2003}, CounterCase{GoalTrait::LevelUpHero, 2, 1302},
        CounterCase{GoalTrait::DestroyHellgate, 4, 6004}, CounterCase{GoalTrait::UseGold, 0, 270}));

struct ZeroCase {
    GoalTrait goal;
    int32_t key;
    int32_t trap; // the counter a careless key conversion would read
};

void PrintTo(const ZeroCase& c, std::ostream* os) {
    *os << ToString(c.goal) << " key " << c.key;
}

class QuestHelperZeroTest : public ::testing::TestWithParam<ZeroCase> {};

// The trap counter holds 99, so a key merely added to its base would return that: Power 4 would
// read 150 + 4, though key 3 is the last that Power accepts.
TEST_P(QuestHelperZeroTest, KeysOutsideTheFamilyReadNothing) {
    const ZeroCase c = GetParam();
    auto user = Testing::UserBuilder().Build();
    user->Statistics().Increase(c.trap, 99);
    // Starts after the user is built, so that only warnings from the lookup are counted.
    Testing::LogCapture log;
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, c.goal, c.key), 0);
    // These misses stay silent, unlike a goal that has no measure at all.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(GoalTable, QuestHelperZeroTest,
                         ::testing::Values(ZeroCase{GoalTrait::IncreasedPower, 4, 144},
                                           ZeroCase{GoalTrait::IncreasedPower, -1, 139},
                                           ZeroCase{GoalTrait::Power, 4, 154},
                                           ZeroCase{GoalTrait::TrainTroop, 8, 2000},
                                           ZeroCase{GoalTrait::TrainTroop, -1, 2000},
                                           ZeroCase{GoalTrait::HourlyProductionRss, 0, 100},
                                           ZeroCase{GoalTrait::GatherPlantation, 0, 120},
                                           ZeroCase{GoalTrait::TrainTroopID, 4019999, 2100},
                                           ZeroCase{GoalTrait::StartHuntMonsterID, 6999999, 5000}));

// Keys beyond the resource or site kinds throw, while key 0 of HourlyProductionRss or
// GatherPlantation merely gives 0. PlunderRss accepts 4 and fails at 5; GatherPlantation accepts 5
// and fails at 6.
TEST(QuestHelperTest, ResourceAndSiteKeysOutsideTheirKindsAreArgumentErrors) {
    auto user = Testing::UserBuilder().Build();
    for (auto [goal, key] :
         {std::pair{GoalTrait::HourlyProductionRss, 5}, std::pair{GoalTrait::HarvestRss, -1},
          std::pair{GoalTrait::PlunderRss, 5}, std::pair{GoalTrait::GatherPlantation, 6},
          std::pair{GoalTrait::GatherSuperPlantation, 6}}) {
        EXPECT_THROW(QuestHelper::GetAccumulatedProgress(*user, goal, key), ArgumentException)
            << ToString(goal);
    }
}

TEST(QuestHelperTest, GoalsWithoutAMeasureWarnAndGiveZero) {
    auto user = Testing::UserBuilder().Build();
    for (GoalTrait goal :
         {GoalTrait::TradeBuy, GoalTrait::SucceedBarter, GoalTrait::Invalid, GoalTrait::ExceptionSlotFull,
          static_cast<GoalTrait>(99), static_cast<GoalTrait>(-3)}) {
        // A new capture for each goal, so that a warning from the goal before cannot satisfy the
        // check. The message has to name the goal, also for numbers cast to the enum.
        Testing::LogCapture log;
        EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, goal, 1), 0);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "There's no statistical value for " + ToString(goal)))
            << ToString(goal);
    }
}

// The last two digits of a research id are its level and the rest is the family. Holding 101102
// therefore gives family 101100 level 2, and key 0 sums over the families: 2 + 1 = 3.
TEST(QuestHelperTest, ResearchLevelsAreMeasuredLive) {
    auto user = Testing::UserBuilder().Build();
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::ResearchID, 101100), 0);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::ResearchID, 0), 0);
    user->Research().AddResearch(101102);
    user->Research().AddResearch(301101);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::ResearchID, 101100), 2);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::ResearchID, 0), 3);
    // A key with level digits names its family: the level held, not the key's own level.
    EXPECT_EQ(QuestHelper::GetResearch(*user, 301105), 1);
    // Family 101200 is not held, and the neighbouring 101100 must not answer for it.
    EXPECT_EQ(QuestHelper::GetResearch(*user, 101203), 0);
}

// The main quest "Start a research" has key 0: any research started counts, whichever class it is.
TEST(QuestHelperTest, StartResearchWithKeyZeroCountsAnyResearchStarted) {
    auto user = Testing::UserBuilder().Build();
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::StartResearch, 0), 0);
    // The reservation counter has to stay out of the sum, else the result below would be 9 and not
    // 2.
    user->Statistics().Increase(GameStatistics::StartResearchReservation, 7);
    user->Statistics().StartResearch(101100, 1);
    user->Statistics().StartResearch(301200, 2);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::StartResearch, 0), 2);
    // A key other than 0 picks one class: 101100 / 100 = 1011 leads to counter 101011, while
    // 301200 is counted under 103012.
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::StartResearch, 101100), 1);
}

// The parameters are level, then rank. The hero is built without an owner, so SetLevel raises no
// user's highest level here.
std::shared_ptr<Hero> MakeHero(int32_t familyID, int32_t level, int32_t rank) {
    auto hero = std::make_shared<Hero>();
    hero->SetFamilyID(familyID);
    hero->SetLevel(level);
    hero->SetRank(rank);
    return hero;
}

TEST(QuestHelperTest, HeroLordAndKillMeasuresReadTheLiveState) {
    auto user = Testing::UserBuilder().Build();
    // With no heroes there is no highest rank to find, and the answer is 0.
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::RankupHeroID, 0), 0);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::HeroCount, 0), 0);
    user->Hero().Update(MakeHero(1401001, 12, 2));
    user->Hero().Update(MakeHero(1401002, 30, 4));
    user->Hero().Update(MakeHero(1401003, 5, 1));
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::HeroCount, 0), 3);
    // The levels are summed, 12 + 30 + 5 = 47, although the goal's name speaks of a count.
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::LevelupHeroCount, 0), 47);
    // Key 0 asks for the highest rank among the heroes, so 4 and not the sum of 7. A family id
    // asks for that hero's own rank, and a family not held gives 0.
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::RankupHeroID, 0), 4);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::RankupHeroID, 1401001), 2);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::RankupHeroID, 1401007), 0);

    user->General().SetLevel(17);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::PlayerLevel, 0), 17);

    // Kills are kept by monster id, so 6000002 stays at 0 although 6000001 has 9.
    user->World().monsterKillCount->Set(6000001, 9);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::HuntMonsterID, 6000001), 9);
    EXPECT_EQ(QuestHelper::GetAccumulatedProgress(*user, GoalTrait::HuntMonsterID, 6000002), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
