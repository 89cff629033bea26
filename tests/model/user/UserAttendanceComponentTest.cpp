/*
 * Tests the daily check-in, which pays the reward for the next day of an event into the inventory
 * and returns it. Check hands out nothing before tutorial phase 7, twice on one calendar date, or
 * when the event has no row. Its state is the event ID, the turn reached and the time of the last
 * check-in; passing an event's final day moves on to the next event.
 */
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/TimeHelper.h"
#include "model/user/User.h"
#include "model/user/UserAttendanceComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample events: 8800000 ("Welcome week", 7 days, day 1 pays 2 x 1500001) continues with 8800001 (7 days, day
// 1 pays 1 x 1500001, day 2 pays 1 x 1400001).
constexpr int32_t Welcome = 8800000;
constexpr int32_t Loyal = 8800001;
constexpr int32_t Boost = 1500001;

// Check-ins run on the game clock; each test pins it and moves it by hand.
class UserAttendanceComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The time is set before the user is built, because the pinned clock returns this field
        // from the moment the fixture exists.
        now = Testing::UserBuilder::DefaultNow();
        user = Testing::UserBuilder().Build();
        // Phase 7 is the first one in which Check pays; the test for phase 6 lowers it again.
        user->General().SetTutorialPhase(7);
        Attendance().SetStartingValues();
        // The event must be chosen after SetStartingValues, which would otherwise put the starting
        // event's ID back over it.
        Attendance().currentID = Welcome;
    }

    UserAttendanceComponent& Attendance() const { return user->Attendance(); }
    int32_t Held(int32_t item) const { return user->Inventory().GetItemCount(item); }

    DateTime now;
    std::shared_ptr<User> user;
    // The lambda captures this, so assigning to now moves the game clock without pinning it again.
    // It is declared after now and so is destroyed before it, which keeps the field alive as long
    // as the clock can read it.
    Testing::PinnedClock pinned{[this] { return now; }};
};

TEST_F(UserAttendanceComponentTest, StartingValuesPointAtTheFirstEvent) {
    Attendance().SetStartingValues();
    EXPECT_EQ(Attendance().CurrentID(), UserAttendanceComponent::StartingAttendanceID);
    EXPECT_EQ(Attendance().CurrentTurn(), 0);
    EXPECT_EQ(Attendance().LastTime(), DateTime::MinValue);
}

TEST_F(UserAttendanceComponentTest, NothingBeforeTutorialPhaseSeven) {
    user->General().SetTutorialPhase(6);
    EXPECT_EQ(Attendance().Check(), nullptr);
    EXPECT_EQ(Attendance().CurrentTurn(), 0);
    // A refused check-in must not record a time, or it would use up the date for a later try.
    EXPECT_EQ(Attendance().LastTime(), DateTime::MinValue);
    EXPECT_EQ(Held(Boost), 0);
}

TEST_F(UserAttendanceComponentTest, OneCheckInPerCalendarDate) {
    const auto reward = Attendance().Check();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Items()[Boost], 2);
    EXPECT_EQ(Held(Boost), 2);
    EXPECT_EQ(Attendance().CurrentTurn(), 1);
    EXPECT_EQ(Attendance().LastTime(), now);

    // Later the same date: nothing. Just past midnight: day 2.
    now = now.Date().AddDays(1).AddTicks(-1);
    EXPECT_EQ(Attendance().Check(), nullptr);
    EXPECT_EQ(Attendance().CurrentTurn(), 1);
    now = now.AddTicks(1);
    EXPECT_NE(Attendance().Check(), nullptr);
    EXPECT_EQ(Attendance().CurrentTurn(), 2);
}

TEST_F(UserAttendanceComponentTest, AfterTheLastDayComesDayOneOfTheNextEvent) {
    // Turn 7 means all seven days of the event are used up. The next check-in therefore pays day 1
    // of the following event, 1 boost, and not the 2 of this event's own day 1.
    Attendance().currentTurn = 7;
    const auto reward = Attendance().Check();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(Attendance().CurrentID(), Loyal);
    EXPECT_EQ(Attendance().CurrentTurn(), 1);
    EXPECT_EQ(reward->Items()[Boost], 1);
    EXPECT_EQ(Held(Boost), 1);
}

TEST_F(UserAttendanceComponentTest, ResetAllowsAnotherCheckInTodayOrStartsOver) {
    Attendance().Check();
    // Without a full restart just the last time moves back by a day, so the turn goes on from 1 to
    // 2.
    Attendance().Reset(false);
    EXPECT_EQ(Attendance().LastTime(), now.AddDays(-1));
    ASSERT_NE(Attendance().Check(), nullptr);
    EXPECT_EQ(Attendance().CurrentTurn(), 2);

    Attendance().Reset(true);
    EXPECT_EQ(Attendance().CurrentID(), UserAttendanceComponent::StartingAttendanceID);
    EXPECT_EQ(Attendance().CurrentTurn(), 0);
    EXPECT_EQ(Attendance().LastTime(), DateTime::MinValue);
}

TEST_F(UserAttendanceComponentTest, AMissingEventRowGivesNothingInsteadOfFailing) {
    Attendance().currentID = 8899999;
    EXPECT_EQ(Attendance().Check(), nullptr);
    // The failed lookup leaves both the time and the ID as they were, so the date is not used up.
    EXPECT_EQ(Attendance().LastTime(), DateTime::MinValue);
    EXPECT_EQ(Attendance().CurrentID(), 8899999);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
