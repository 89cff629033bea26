/*
 * Drives AlarmTimer by setting the engine's clocks by hand and calling UpdateAlarmTimer as a frame
 * would. The constructor flag picks the clock: game time for false, real time for true. Setting an
 * alarm only arms it; the finish event comes from UpdateAlarmTimer once the clock has reached the
 * finish time. The alarm is idle after that, so later updates raise nothing.
 */
#include "core/scene/AlarmTimer.h"

#include <gtest/gtest.h>

#include "core/EventArgs.h"
#include "engine/Time.h"
#include "tests/support/MotorTest.h"

using Tarnwick::Skarvo::EventArgs;

namespace {

class AlarmTimerTest : public MotorTest::EngineTest {
protected:
    // Builds a handler that counts its calls and stores the sender if a place for it is given. It
    // captures count by reference, so the counter has to outlive the updates that may raise the
    // event.
    AlarmTimer::FinishHandler Counter(int& count, void** sender = nullptr) {
        return [&count, sender](void* from, EventArgs<>&) {
            ++count;
            if (sender != nullptr) *sender = from;
        };
    }
};

} // namespace

TEST_F(AlarmTimerTest, CountsDownOnGameTimeAndFinishesOnce) {
    AlarmTimer alarm(false);
    int finished = 0;
    void* sender = nullptr;
    Motor::Time::SetTime(10.0);
    alarm.SetInvokeAlarmFinishEvent(Counter(finished, &sender), 3.0f);
    EXPECT_FLOAT_EQ(alarm.FinishTime(), 13.0f);

    Motor::Time::SetTime(11.2);
    Motor::Time::SetRealtimeSinceStartup(50.0); // real time is not this alarm's clock
    alarm.UpdateAlarmTimer();
    EXPECT_NEAR(alarm.ResidualTime(), 1.8f, 1e-5f);
    // 1.8 s left reads as 2 and 1.2 s elapsed reads as 1, so the two whole-second readings still
    // add up to the 3 s of the alarm.
    EXPECT_EQ(alarm.ResidualTimeSec(), 2);
    EXPECT_NEAR(alarm.ElapseTime(), 1.2f, 1e-5f);
    EXPECT_EQ(alarm.ElapseTimeSec(), 1);
    EXPECT_NEAR(alarm.GetLimitedTime(), 1.8f, 1e-5f);
    EXPECT_EQ(finished, 0);

    // Reaching the finish time exactly is enough: 10 + 3 = 13.
    Motor::Time::SetTime(13.0);
    alarm.UpdateAlarmTimer();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sender, &alarm);
    EXPECT_EQ(alarm.AlarmTime(), 0.0f);
    EXPECT_EQ(alarm.ResidualTime(), 0.0f);
    EXPECT_EQ(alarm.GetLimitedTime(), 0.0f); // idle: no remainder by a zero alarm

    Motor::Time::SetTime(20.0);
    alarm.UpdateAlarmTimer();
    EXPECT_EQ(finished, 1);
}

TEST_F(AlarmTimerTest, RealTimeAlarmIgnoresGameTime) {
    AlarmTimer alarm(true);
    int finished = 0;
    Motor::Time::SetRealtimeSinceStartup(1.0);
    alarm.SetInvokeAlarmFinishEvent(Counter(finished), 2.0f);
    Motor::Time::SetTime(100.0);
    alarm.UpdateAlarmTimer();
    // Still the full 2 s, because real time has not moved since the alarm was set.
    EXPECT_FLOAT_EQ(alarm.ResidualTime(), 2.0f);
    Motor::Time::SetRealtimeSinceStartup(3.5);
    alarm.UpdateAlarmTimer();
    EXPECT_EQ(finished, 1);
}

TEST_F(AlarmTimerTest, ImmediateEndCancelAndSubscriberReplacement) {
    AlarmTimer alarm(false);
    int first = 0;
    int second = 0;
    alarm.FinishEvent() += Counter(first);
    alarm.SetInvokeAlarmFinishEvent(Counter(second), 5.0f); // replaces the earlier subscriber
    alarm.ImmediateEndTimer();
    EXPECT_EQ(second, 0); // raised at the next step, not at once
    alarm.UpdateAlarmTimer();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    alarm.SetAlarmTime(4.0f);
    // Cancelling also drops the subscribers, so the two calls after it must leave second at 1.
    alarm.CancelTimer();
    alarm.ImmediateEndTimer();
    alarm.UpdateAlarmTimer();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(alarm.FinishEvent().Count(), 0);

    alarm.SetFinishEvent(Counter(first));
    alarm.SetAlarmTime(-1.0f); // not positive: idle
    alarm.ImmediateEndTimer();
    alarm.UpdateAlarmTimer();
    EXPECT_EQ(first, 0);
}
