#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/TimeHelper.h"
#include "data/GoalTrait.h"
#include "data/Mission.h"
#include "data/MissionReward.h"
#include "model/user/GameStatistics.h"
#include "model/user/MissionStatus.h"
#include "model/user/User.h"
#include "model/user/UserMissionComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample content: mission 5000001 counts started constructions from its start (Reset) and pays steps at
// 3, 10 and 25.
constexpr int32_t Constructions = 5000001;
// A mission the tests add: the same goal counted from 0 (no Reset), one step at 5.
constexpr int32_t LifetimeConstructions = 5009001;

using Testing::CodeOf;

class UserMissionComponentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto lifetime = std::make_shared<Model::Mission>();
        lifetime->id = LifetimeConstructions;
        lifetime->goalTrait = GoalTrait::StartConstruction;
        lifetime->reset = false;
        auto step = std::make_shared<MissionReward>();
        step->value = 5;
        lifetime->reward.push_back(step);
        tables = std::make_unique<Testing::ScopedTables>();
        tables->Extend<Model::Mission>("Mission", {lifetime});
    }
    static void TearDownTestSuite() { tables.reset(); }
    static inline std::unique_ptr<Testing::ScopedTables> tables;

    void SetUp() override {
        clock = Testing::UserBuilder::DefaultNow();
        user = Testing::UserBuilder().At(clock).Build();
        Count(5); // constructions before any mission
    }

    UserMissionComponent& Mission() { return user->Mission(); }
    // Constructions started as the game records them: each raises a building class to a level new to it,
    // here farms and sawmills in turn.
    void Count(int64_t constructions) {
        for (int64_t i = 0; i < constructions; ++i) {
            const bool farm = started++ % 2 == 0;
            user->Statistics().StartConstruction(farm ? 1110100 : 1120100,
                                                 farm ? ++farmLevel : ++sawmillLevel);
        }
    }
    int64_t started = 0;
    int32_t farmLevel = 0, sawmillLevel = 0;
    // A status running from an hour ago to an hour ahead (shifted by `offsetHours`).
    std::shared_ptr<MissionStatus> Status(int32_t id, int32_t missionID, int offsetHours = 0) {
        auto status = std::make_shared<MissionStatus>(missionID, clock.AddHours(offsetHours - 1),
                                                      clock.AddHours(offsetHours + 1));
        status->SetID(id);
        return status;
    }

    DateTime clock;
    std::shared_ptr<User> user;
    Testing::PinnedClock pinned{[this] { return clock; }};
};

TEST_F(UserMissionComponentTest, ResettingMissionCountsFromItsStartAndPaysStepByStep) {
    const auto status = Status(7, Constructions);
    Mission().Prepare(std::vector{status});
    EXPECT_EQ(5, Mission().StartingPoints()[7]);
    EXPECT_EQ(0, Mission().Step()[7]);
    EXPECT_EQ(0, Mission().GetProgress(*status));
    EXPECT_FALSE(Mission().CanReceiveReward(*status));

    Count(3);
    EXPECT_EQ(3, Mission().GetProgress(*status));
    EXPECT_TRUE(Mission().CanReceiveReward(*status));
    Mission().IncreaseStep(*status);
    EXPECT_EQ(1, Mission().Step()[7]);

    // Step 1 needs 10.
    EXPECT_FALSE(Mission().CanReceiveReward(*status));
    EXPECT_EQ(ExceptionCode::MissionInsufficientPoint, CodeOf([&] { Mission().IncreaseStep(*status); }));
    EXPECT_EQ(1, Mission().Step()[7]);

    // With every step taken nothing more is paid.
    Count(100);
    Mission().IncreaseStep(*status);
    Mission().IncreaseStep(*status);
    EXPECT_EQ(3, Mission().Step()[7]);
    EXPECT_FALSE(Mission().CanReceiveReward(*status));
    EXPECT_EQ(ExceptionCode::MissionInsufficientPoint, CodeOf([&] { Mission().IncreaseStep(*status); }));
    EXPECT_EQ(3, Mission().Step()[7]);
}

TEST_F(UserMissionComponentTest, MissionWithoutResetCountsTheWholeCounter) {
    const auto status = Status(8, LifetimeConstructions);
    Mission().Prepare(std::vector{status});
    EXPECT_FALSE(Mission().StartingPoints().ContainsKey(8));
    EXPECT_EQ(5, Mission().GetProgress(*status));
    EXPECT_TRUE(Mission().CanReceiveReward(*status));
}

TEST_F(UserMissionComponentTest, OnlyStatusesInProgressArePreparedAndPreparingAgainChangesNothing) {
    const auto running = Status(1, Constructions);
    const auto future = Status(2, Constructions, 3);
    const auto unknown = Status(3, 5999999); // no Mission row: a step count, no starting point
    const std::vector<std::shared_ptr<MissionStatus>> statuses{running, nullptr, future, unknown};
    Mission().Prepare(statuses);
    EXPECT_EQ(2, Mission().Step().Count());
    EXPECT_FALSE(Mission().Step().ContainsKey(2));
    EXPECT_EQ(1, Mission().StartingPoints().Count());
    EXPECT_EQ(0, Mission().GetProgress(*future));
    EXPECT_EQ(0, Mission().GetProgress(*unknown));
    EXPECT_FALSE(Mission().CanReceiveReward(*unknown));

    Count(4);
    Mission().Prepare(statuses);
    EXPECT_EQ(5, Mission().StartingPoints()[1]);
    EXPECT_EQ(4, Mission().GetProgress(*running));
    EXPECT_EQ(2, Mission().Step().Count());

    // Once the status has ended it reads 0 and can pay nothing.
    clock = clock.AddHours(1);
    EXPECT_FALSE(running->IsProgressing());
    EXPECT_EQ(0, Mission().GetProgress(*running));
    EXPECT_FALSE(Mission().CanReceiveReward(*running));
}

TEST_F(UserMissionComponentTest, ProgressNeverGoesBelowZeroAndBadStepsPayNothing) {
    const auto status = Status(4, Constructions);
    Mission().Prepare(std::vector{status});
    Mission().startingPoints->Set(4, 1000); // a baseline above the counter
    EXPECT_EQ(0, Mission().GetProgress(*status));

    Mission().startingPoints->Set(4, 0);
    Mission().step->Set(4, -1); // a step count the rules never make
    EXPECT_FALSE(Mission().CanReceiveReward(*status));
}

TEST_F(UserMissionComponentTest, ServerClearingEmptiesEverything) {
    Mission().Prepare(std::vector{Status(1, Constructions)});
    Mission().SetProcessedEventTime(clock);
    Mission().ClearServerFeature();
    EXPECT_EQ(DateTime(), Mission().ProcessedEventTime());
    EXPECT_EQ(0, Mission().StartingPoints().Count());
    EXPECT_EQ(0, Mission().Step().Count());
}

TEST_F(UserMissionComponentTest, StatusWindowAndItsMissionRow) {
    MissionStatus status(Constructions, clock, clock.AddHours(1));
    EXPECT_TRUE(status.IsProgressing()); // the start is inside
    clock = clock.AddHours(1);
    EXPECT_FALSE(status.IsProgressing()); // the end is not

    ASSERT_NE(nullptr, status.Mission());
    EXPECT_EQ(Constructions, status.Mission()->ID());
    // The decoder writes the id directly; the row follows it.
    status.missionID = LifetimeConstructions;
    ASSERT_NE(nullptr, status.Mission());
    EXPECT_EQ(LifetimeConstructions, status.Mission()->ID());
    status.SetMissionID(5999999);
    EXPECT_EQ(nullptr, status.Mission());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
