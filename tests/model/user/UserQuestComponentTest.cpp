#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/TimeSpan.h"
#include "data/DailyQuest.h"
#include "data/DailyQuestFamily.h"
#include "data/DailyQuestFamilyReward.h"
#include "data/GoalTrait.h"
#include "data/Quest.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

using Testing::CodeOf;
using Testing::FieldOf;

std::shared_ptr<Reward> Gold(int32_t gold) {
    return std::make_shared<Reward>(0, gold, std::make_shared<Resource>(), 0, 0);
}

// Main quests 1 .. 12 in this order, each "spend 10 gold" (counter 270) unless noted: quest 2 resets and
// counts dungeon monsters (counter 200, goal 5); quest 12 follows quest 1.
constexpr int32_t MainBase = 3000000;
constexpr int32_t Main(int32_t n) {
    return MainBase + n;
}

std::shared_ptr<Quest> MainRow(int32_t n) {
    auto row = std::make_shared<Quest>();
    row->id = Main(n);
    row->showOrder = n;
    row->goalTrait = GoalTrait::UseGold;
    row->value = 10;
    row->reward = Gold(n);
    if (n == 2) {
        row->goalTrait = GoalTrait::HuntDungeonMonster;
        row->value = 5;
        row->reset = true;
    }
    if (n == 12) row->precedingID = Main(1);
    return row;
}

// Daily family 7 for castles up to 999: quest 1 "spend gold" in steps of 5 (3 steps of 10 points), quest 2
// "dungeon bosses" in steps of 1 (2 steps of 20 points); boxes at 20, 40 and 100 points, and one at 200
// points whose reward holds an item the tables do not know.
constexpr int32_t DailyGold = 8700001;
constexpr int32_t DailyBoss = 8700002;
constexpr int32_t UnknownItem = 1999999;
// Family 8, for castles above 999 only: one quest "spend 1 gold".
constexpr int32_t OtherFamilyQuest = 8800001;

std::shared_ptr<DailyQuest> DailyRow(int32_t id, GoalTrait goal, int32_t value, int32_t steps, int32_t points,
                                     int32_t gold) {
    auto row = std::make_shared<DailyQuest>();
    row->id = id;
    row->questGoalTrait = goal;
    row->value = value;
    row->maxStepCount = steps;
    row->pointPerStep = points;
    row->reward = Gold(gold);
    return row;
}

std::shared_ptr<DailyQuestFamilyReward> Box(int32_t point, int32_t gold) {
    auto box = std::make_shared<DailyQuestFamilyReward>();
    box->point = point;
    box->reward = Gold(gold);
    return box;
}

class UserQuestComponentTest : public ::testing::Test {
protected:
    Testing::ScopedTables tables; // the sample tables back for the other tests of the process
    void SetUp() override {
        std::vector<std::shared_ptr<Quest>> mains;
        for (int32_t n = 1; n <= 12; ++n)
            mains.push_back(MainRow(n));
        auto family = std::make_shared<DailyQuestFamily>();
        family->id = 7;
        family->castleLevel = 999;
        auto broken = Box(200, 0);
        broken->reward = std::make_shared<Reward>(0, 64, std::make_shared<Resource>(), UnknownItem, 1);
        family->rewards = {Box(20, 1), Box(40, 2), Box(100, 4), broken};
        family->quests = std::vector<std::shared_ptr<const DailyQuest>>{
            DailyRow(DailyGold, GoalTrait::UseGold, 5, 3, 10, 8),
            DailyRow(DailyBoss, GoalTrait::HuntDungeonBoss, 1, 2, 20, 16)};
        auto other = std::make_shared<DailyQuestFamily>();
        other->id = 8;
        other->castleLevel = 1000;
        other->quests = std::vector<std::shared_ptr<const DailyQuest>>{
            DailyRow(OtherFamilyQuest, GoalTrait::UseGold, 1, 1, 50, 32)};
        tables.Replace<Quest>("Quest", mains)
            .Replace<DailyQuestFamily, DailyQuest>("DailyQuestFamily", {family, other});
        user = Testing::UserBuilder().Build();
    }

    UserQuestComponent& Quests() const { return user->Quest(); }
    void Count(GameStatistics item, int64_t value) const { user->Statistics().Increase(item, value); }
    std::vector<int32_t> OpenMain() const {
        std::vector<int32_t> ids;
        for (const auto& [id, baseline] : Quests().MainQuests())
            ids.push_back(id - MainBase);
        // The map's own order reuses freed slots; the set is what matters here.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    std::shared_ptr<User> user;
};

TEST_F(UserQuestComponentTest, SetupOpensTenAndACompletionOpensTheFirstEligibleInOrder) {
    EXPECT_EQ(OpenMain(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Quests().AddMainQuests();
    EXPECT_EQ(Quests().MainQuests().Count(), 10);

    Count(GameStatistics::UsedGold, 10);
    EXPECT_EQ(Quests().GetMainRewardableCount(), 9);
    Quests().CompleteMain(Main(1));
    // Quest 11 waited for a place; quest 1's successor 12 comes after it in order.
    EXPECT_EQ(OpenMain(), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Quests().CompletedMainQuests()[Main(1)], user->Now());
    Quests().CompleteMain(Main(3));
    EXPECT_EQ(OpenMain(), (std::vector<int32_t>{2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(UserQuestComponentTest, MainProgressCountsFromTheBaselineAndStaysInRange) {
    // Quest 1 does not reset: gold spent before it opened counts (and is capped at the goal).
    Count(GameStatistics::UsedGold, 25);
    EXPECT_EQ(Quests().GetMainProgress(Main(1)), 10);
    // Quest 2 resets: dungeon monsters counted from its opening at 0.
    EXPECT_EQ(Quests().GetMainProgress(Main(2)), 0);
    Count(GameStatistics::HuntDungeonMonster, 3);
    EXPECT_EQ(Quests().GetMainProgress(Main(2)), 3);

    // A counter below the baseline (as the server may send it) reads 0, never negative.
    FieldOf<std::shared_ptr<UserQuestComponent::BaselineMap>>(Quests(), "mainQuests")->Set(Main(2), 100);
    EXPECT_EQ(Quests().GetMainProgress(Main(2)), 0);
}

TEST_F(UserQuestComponentTest, ResettingQuestTakesItsBaselineWhenOpened) {
    auto loaded = Testing::UserBuilder().Loaded();
    loaded->Statistics().Increase(GameStatistics::HuntDungeonMonster, 7);
    loaded->Setup();
    EXPECT_EQ(loaded->Quest().MainQuests()[Main(2)], 7);
    EXPECT_EQ(loaded->Quest().MainQuests()[Main(1)], 0);
}

TEST_F(UserQuestComponentTest, CompleteMainFailures) {
    EXPECT_EQ(CodeOf([&] { Quests().GetMainProgress(Main(11)); }), ExceptionCode::QuestNotStarted);
    EXPECT_EQ(CodeOf([&] { Quests().CompleteMain(Main(11)); }), ExceptionCode::QuestNotStarted);
    Count(GameStatistics::UsedGold, 9);
    EXPECT_EQ(CodeOf([&] { Quests().CompleteMain(Main(1)); }), ExceptionCode::QuestNotCompleted);
    EXPECT_TRUE(Quests().MainQuests().ContainsKey(Main(1)));
    EXPECT_EQ(Quests().CompletedMainQuests().Count(), 0);
    Count(GameStatistics::UsedGold, 1);
    Quests().CompleteMain(Main(1));
    EXPECT_EQ(CodeOf([&] { Quests().CompleteMain(Main(1)); }), ExceptionCode::QuestNotStarted);
}

// Daily quests: the day starts with a reset at the default clock (12:00).
class UserDailyQuestTest : public UserQuestComponentTest {
protected:
    void SetUp() override {
        UserQuestComponentTest::SetUp();
        Count(GameStatistics::UsedGold, 4);
        Quests().CheckDailyQuest(user->Now());
    }
};

TEST_F(UserDailyQuestTest, CheckDailyQuestResetsFromTheResetTimeOn) {
    const DateTime midnight = user->Now().Date().AddDays(1);
    EXPECT_EQ(Quests().DailyResetTime(), midnight);
    EXPECT_EQ(Quests().DailyQuestFamilyID(), 7);
    EXPECT_EQ(Quests().DailyQuests()[DailyGold], 4);
    EXPECT_EQ(Quests().DailyQuests()[DailyBoss], 0);

    Count(GameStatistics::UsedGold, 15);
    Quests().RewardDaily(0);
    Quests().CompleteDaily(DailyGold);
    // One tick before the reset time nothing changes.
    Quests().CheckDailyQuest(midnight.AddTicks(-1));
    EXPECT_TRUE(Quests().IsRewarded(0));
    EXPECT_EQ(Quests().CompletedDailyQuests().Count(), 1);
    // At exactly the reset time: a new day, baselines at the counters now, the next reset a day later.
    Quests().CheckDailyQuest(midnight);
    EXPECT_FALSE(Quests().IsRewarded(0));
    EXPECT_EQ(Quests().CompletedDailyQuests().Count(), 0);
    EXPECT_EQ(Quests().DailyQuests()[DailyGold], 19);
    EXPECT_EQ(Quests().DailyResetTime(), midnight.AddDays(1));

    // A reset at 23:59 moves the reset time to the next midnight; ResetDailyResetTime forces one.
    Quests().ResetDailyResetTime();
    Quests().CheckDailyQuest(midnight.AddMinutes(-1));
    EXPECT_EQ(Quests().DailyResetTime(), midnight);
}

TEST_F(UserDailyQuestTest, PointsCountWholeStepsAndACompletedQuestAllItsSteps) {
    // Steps of 5, at most 3, 10 points each: 12 done gives 2 steps.
    Count(GameStatistics::UsedGold, 12);
    EXPECT_EQ(Quests().GetDailyProgress(DailyGold), 12);
    EXPECT_EQ(Quests().GetDailyTotalPoint(), 20);
    EXPECT_FALSE(Quests().IsDailyRewardable(DailyGold));
    // Completing before every step is done is refused and changes nothing: the quest keeps scoring the
    // steps actually done.
    EXPECT_EQ(CodeOf([&] { Quests().CompleteDaily(DailyGold); }), ExceptionCode::QuestNotCompleted);
    EXPECT_TRUE(Quests().DailyQuests().ContainsKey(DailyGold));
    EXPECT_EQ(Quests().GetDailyTotalPoint(), 20);

    // Progress stops at Value x MaxStepCount.
    Count(GameStatistics::UsedGold, 100);
    EXPECT_EQ(Quests().GetDailyProgress(DailyGold), 15);
    EXPECT_TRUE(Quests().IsDailyRewardable(DailyGold));
    Quests().CompleteDaily(DailyGold);
    EXPECT_EQ(Quests().GetDailyTotalPoint(), 30);
    EXPECT_FALSE(Quests().IsDailyRewardable(DailyGold));
    EXPECT_EQ(Quests().CompletedDailyQuests()[DailyGold], user->Now());
    EXPECT_EQ(CodeOf([&] { Quests().CompleteDaily(DailyGold); }), ExceptionCode::QuestNotStarted);
}

TEST_F(UserDailyQuestTest, OnlyTodaysOpenQuestsCanBeCompleted) {
    // A quest of another family would read its lifetime counter from 0, but it was not opened today.
    EXPECT_FALSE(Quests().IsDailyRewardable(OtherFamilyQuest));
    EXPECT_EQ(CodeOf([&] { Quests().CompleteDaily(OtherFamilyQuest); }), ExceptionCode::QuestNotStarted);
    EXPECT_EQ(Quests().CompletedDailyQuests().Count(), 0);
    EXPECT_EQ(Quests().GetDailyTotalPoint(), 0);
    EXPECT_EQ(CodeOf([&] { Quests().CompleteDaily(12345); }), ExceptionCode::QuestNotStarted);
}

TEST_F(UserDailyQuestTest, BoxesOpenOnPointsAndAreTakenOnce) {
    Count(GameStatistics::HuntDungeonBoss, 1); // 20 points
    EXPECT_TRUE(Quests().IsBoxRewardable(0));
    EXPECT_FALSE(Quests().IsBoxRewardable(1));
    EXPECT_TRUE(Quests().IsDailyRewardableAll());
    Quests().RewardDaily(0);
    EXPECT_TRUE(Quests().IsRewarded(0));
    EXPECT_EQ(Quests().RewardedFlags(), 1u);
    EXPECT_FALSE(Quests().IsBoxRewardable(0));
    // Nothing left: box 1 lies above the points.
    EXPECT_FALSE(Quests().IsDailyRewardableAll());

    // A position without a box fails and leaves its bit clear.
    EXPECT_EQ(CodeOf([&] { Quests().RewardDaily(5); }), ExceptionCode::QuestInvalidBoxReward);
    EXPECT_FALSE(Quests().IsRewarded(5));
    EXPECT_EQ(CodeOf([&] { Quests().RewardDaily(-1); }), ExceptionCode::QuestInvalidBoxReward);
    EXPECT_EQ(Quests().RewardedFlags(), 1u);

    // A reward that cannot be given leaves the box unclaimed and the gold untouched.
    const int32_t gold = user->Inventory().Gold();
    EXPECT_EQ(CodeOf([&] { Quests().RewardDaily(3); }), ExceptionCode::ItemInvalidID);
    EXPECT_FALSE(Quests().IsRewarded(3));
    EXPECT_EQ(user->Inventory().Gold(), gold);
}

TEST_F(UserDailyQuestTest, RewardDailyAllTakesBoxesThenQuests) {
    Count(GameStatistics::UsedGold, 15);       // quest 1 done: 30 points
    Count(GameStatistics::HuntDungeonBoss, 1); // quest 2 one step: 20 points
    // Boxes 0 and 1 (50 points) and quest 1: 1 + 2 + 8 gold.
    EXPECT_EQ(Quests().GetTotalRewardableReward()->Gold(), 11);
    Quests().RewardDailyAll();
    EXPECT_TRUE(Quests().IsRewarded(0));
    EXPECT_TRUE(Quests().IsRewarded(1));
    EXPECT_FALSE(Quests().IsRewarded(2));
    EXPECT_TRUE(Quests().CompletedDailyQuests().ContainsKey(DailyGold));
    EXPECT_TRUE(Quests().DailyQuests().ContainsKey(DailyBoss));
    EXPECT_FALSE(Quests().IsDailyRewardableAll());
    EXPECT_EQ(Quests().GetTotalRewardableReward()->Gold(), 0);
}

// The sample chapters 1 and 2; chapter 2 has a "train 100 troops" quest (counter 2000).
class UserChapterQuestTest : public ::testing::Test {
protected:
    std::shared_ptr<User> user = Testing::UserBuilder().Build();
    UserQuestComponent& Quests() const { return user->Quest(); }
};

TEST_F(UserChapterQuestTest, ChaptersAreClaimedInOrderAndOnce) {
    EXPECT_EQ(Quests().ChapterQuestIndex(), 1);
    EXPECT_EQ(CodeOf([&] { Quests().CompleteChapterQuest(2); }), ExceptionCode::QuestNotCompleted);
    EXPECT_EQ(Quests().ChapterQuestIndex(), 1);
    Quests().CompleteChapterQuest(1);
    EXPECT_EQ(Quests().ChapterQuestIndex(), 2);
    EXPECT_EQ(CodeOf([&] { Quests().CompleteChapterQuest(1); }), ExceptionCode::QuestNotCompleted);
    // The last chapter can be claimed; there is none after it.
    Quests().CompleteChapterQuest(2);
    EXPECT_EQ(Quests().ChapterQuestIndex(), 3);
    EXPECT_EQ(CodeOf([&] { Quests().CompleteChapterQuest(3); }), ExceptionCode::QuestNotCompleted);
    EXPECT_EQ(CodeOf([&] { Quests().CompleteChapterQuest(0); }), ExceptionCode::QuestNotCompleted);
}

TEST_F(UserChapterQuestTest, SubProgressIsTheCounterCappedAtTheGoal) {
    Quests().SetChapterQuestIndex(2);
    user->Statistics().Increase(GameStatistics::Trained, 150);
    EXPECT_EQ(Quests().GetChapterSubProgress(2100202), 100);
    // A quest of another chapter is measured as no goal.
    Testing::LogCapture log;
    EXPECT_EQ(Quests().GetChapterSubProgress(2100101), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There's no statistical value for Invalid"));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
