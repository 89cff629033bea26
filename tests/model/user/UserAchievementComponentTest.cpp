/*
 * Tests how achievement steps are progressed, claimed and paid. A test raises counters in the
 * user's statistics, reads progress from the achievement component and claims steps with Complete,
 * which pays the step's gold into the inventory. Two numbers per family carry the state: how many
 * steps are completed, and the starting point from which the counter is measured. The fixture
 * replaces the Achievement table before it builds the user, so goals and rewards are those listed
 * in SetUp.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/Achievement.h"
#include "data/GoalTrait.h"
#include "data/Reward.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAchievementComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Family 1 counts trades with steps at 2 and 3, the second continuing from the counter; family 2 counts
// won auctions with steps at 2 and 3, the second counting again from 0.
constexpr int32_t Trades = 1;
constexpr int32_t Bids = 2;

// Builds one table row. SetUp gives each step a different gold amount, so the total shows which
// steps paid: 30 after both trade steps is 10 + 20.
std::shared_ptr<Achievement> Step(int32_t id, GoalTrait goal, int32_t value, bool reset, int32_t gold) {
    auto row = std::make_shared<Achievement>();
    row->id = id;
    row->goalTrait = goal;
    row->value = value;
    row->reset = reset;
    auto reward = std::make_shared<Reward>();
    reward->SetGold(gold);
    row->reward = reward;
    return row;
}

class UserAchievementComponentTest : public ::testing::Test {
protected:
    Testing::ScopedTables tables; // the sample tables back for the other tests of the process
    void SetUp() override {
        // In these ids the last two digits are the step and the digits before them the family:
        // 1000201 is step 1 of family 2.
        tables.Replace<Achievement>("Achievement", {Step(1100101, GoalTrait::SucceedTrading, 2, false, 10),
                                                    Step(1100102, GoalTrait::SucceedTrading, 3, false, 20),
                                                    Step(1000201, GoalTrait::SucceedBidding, 2, false, 30),
                                                    Step(1000202, GoalTrait::SucceedBidding, 3, true, 40)});
        user = Testing::UserBuilder().Build();
    }

    UserAchievementComponent& Achievements() const { return user->Achievement(); }
    void Count(GameStatistics item, int64_t value) const { user->Statistics().Increase(item, value); }
    // Fails when the action returns normally and when the code differs. Other exception types are
    // not caught here; they reach GoogleTest, which fails the test.
    static void ExpectCode(ExceptionCode code, const std::function<void()>& action) {
        try {
            action();
            ADD_FAILURE() << "no exception";
        } catch (const SkarvoException& e) {
            EXPECT_EQ(e.Code(), code);
        }
    }

    std::shared_ptr<User> user;
};

TEST_F(UserAchievementComponentTest, ANewPlayerHasNothingToClaim) {
    EXPECT_EQ(Achievements().GetRewardableCount(), 0);
    EXPECT_EQ(Achievements().GetProgress(Trades), 0);
    ExpectCode(ExceptionCode::QuestNotCompleted, [&] { Achievements().Complete(1100101); });
    // The refused claim must leave no trace: neither a completed step nor gold.
    EXPECT_EQ(Achievements().Completed().Count(), 0);
    EXPECT_EQ(user->Inventory().Gold(), 0);
}

TEST_F(UserAchievementComponentTest, AContinuingStepCountsFromTheCounter) {
    Count(GameStatistics::SucceedTrading, 7);
    // Progress is held to the goal.
    EXPECT_EQ(Achievements().GetProgress(Trades), 2);
    EXPECT_EQ(Achievements().GetRewardableCount(), 1);

    Achievements().Complete(1100101);
    EXPECT_EQ(Achievements().Completed()[Trades], 1);
    // Step 2 does not reset, so the starting point stays 0 and the 7 trades already made reach its
    // goal of 3 at once.
    EXPECT_EQ(Achievements().StartingPoint()[Trades], 0);
    EXPECT_EQ(user->Inventory().Gold(), 10);
    EXPECT_EQ(Achievements().GetProgress(Trades), 3);

    Achievements().Complete(1100102);
    EXPECT_EQ(Achievements().Completed()[Trades], 2);
    EXPECT_EQ(user->Inventory().Gold(), 30);
    // Every step done: the family counts no more and has no progress to ask for.
    EXPECT_EQ(Achievements().GetRewardableCount(), 0);
    ExpectCode(ExceptionCode::AchievementInvalidID, [&] { Achievements().GetProgress(Trades); });
}

TEST_F(UserAchievementComponentTest, AResettingStepCountsFromTheClaim) {
    Count(GameStatistics::SucceedBidding, 10);
    Achievements().Complete(1000201);
    // The next step resets, so the claim stores the counter, 10, as the starting point. Progress
    // is then 10 - 10 = 0: the 8 auctions won beyond the first goal of 2 do not carry over.
    EXPECT_EQ(Achievements().StartingPoint()[Bids], 10);
    EXPECT_EQ(Achievements().GetProgress(Bids), 0);
    EXPECT_EQ(Achievements().GetRewardableCount(), 0);
    ExpectCode(ExceptionCode::QuestNotCompleted, [&] { Achievements().Complete(1000202); });

    Count(GameStatistics::SucceedBidding, 3);
    // The counter stands at 13, and 13 - 10 = 3 is exactly the goal of step 2.
    EXPECT_EQ(Achievements().GetProgress(Bids), 3);
    EXPECT_EQ(Achievements().GetRewardableCount(), 1);
    Achievements().Complete(1000202);
    // No next step: the starting point goes back to 0.
    EXPECT_EQ(Achievements().StartingPoint()[Bids], 0);
    EXPECT_EQ(user->Inventory().Gold(), 70);
}

TEST_F(UserAchievementComponentTest, OnlyTheCurrentStepCanBeClaimed) {
    Count(GameStatistics::SucceedTrading, 5);
    // The later step's goal is reached, but the first is still open.
    ExpectCode(ExceptionCode::QuestNotCompleted, [&] { Achievements().Complete(1100102); });
    Achievements().Complete(1100101);
    // Claiming the first again would skip the second and pay the first twice.
    ExpectCode(ExceptionCode::QuestAlreadyCompleted, [&] { Achievements().Complete(1100101); });
    EXPECT_EQ(Achievements().Completed()[Trades], 1);
    EXPECT_EQ(user->Inventory().Gold(), 10);
}

TEST_F(UserAchievementComponentTest, RewardableCountCountsEachReachedFamilyOnce) {
    Count(GameStatistics::SucceedTrading, 5);
    Count(GameStatistics::SucceedBidding, 2);
    // 5 trades reach the goals of both trade steps, but only the current step of a family counts,
    // so each family adds one.
    EXPECT_EQ(Achievements().GetRewardableCount(), 2);
}

TEST_F(UserAchievementComponentTest, UnknownAchievementIsAGameError) {
    ExpectCode(ExceptionCode::AchievementInvalidID, [&] { Achievements().Complete(1009901); });
    ExpectCode(ExceptionCode::AchievementInvalidID, [&] { Achievements().GetProgress(99); });
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
