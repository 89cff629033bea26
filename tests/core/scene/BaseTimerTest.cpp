/*
 * Exercises a timer that adds up scaled time between readings of the engine's clock. Play starts
 * or resumes the count; Update and IsExpire take a new reading and add the time since the last
 * one. A timer's scale is its own times its parent's, or times the engine's if it has no parent.
 * BuildTimer is stopped by a static global scale as well, which Play sets to 1.
 */
#include "core/scene/BaseTimer.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/scene/BuildTimer.h"
#include "engine/Time.h"
#include "tests/support/MotorTest.h"

namespace {

// Timers read the engine's game time; the tests set it directly, as a frame would.
class BaseTimerTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The global scale is static and would carry over from one test to the next, so it is set
        // to zero before and after each of them.
        BaseTimer::SetGlobalTimeScale(0.0f);
    }
    void TearDown() override {
        BaseTimer::SetGlobalTimeScale(0.0f);
        EngineTest::TearDown();
    }
    static void At(double seconds) { Motor::Time::SetTime(seconds); }
};

// Counts the calls of the OnUpdate hook, which also runs for a second Update in the same frame.
class CountingTimer : public BaseTimer {
public:
    int updates = 0;

protected:
    void OnUpdate() override { ++updates; }
};

} // namespace

TEST_F(BaseTimerTest, PauseKeepsTheReadingSoThePausedSpanCountsAfterwards) {
    BaseTimer timer;
    At(10.0);
    timer.Play();
    EXPECT_TRUE(timer.IsPlaying());
    At(12.5);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.RunTime(), 2.5f);

    timer.Pause();
    EXPECT_EQ(timer.timeScale(), 0.0f);
    At(14.0);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.RunTime(), 2.5f);
    EXPECT_EQ(timer.DeltaTime(), 0.0f);

    timer.Play(); // paused: only resumes, the accumulated time stays
    At(15.0);
    timer.Update();
    // The last reading stayed at 12.5 through the pause, so this update adds 15.0 - 12.5 = 2.5 to
    // the 2.5 already counted.
    EXPECT_FLOAT_EQ(timer.RunTime(), 5.0f);
    EXPECT_FLOAT_EQ(timer.DeltaTime(), 2.5f);

    timer.Play(); // not paused: starts over
    EXPECT_EQ(timer.RunTime(), 0.0f);
    timer.Stop();
    At(16.0);
    timer.Update();
    EXPECT_FALSE(timer.IsPlaying());
    EXPECT_EQ(timer.RunTime(), 0.0f);
}

TEST_F(BaseTimerTest, ScaleComposesWithTheParentAndFollowsItsClock) {
    auto parent = std::make_shared<BaseTimer>();
    parent->localTimeScale = 0.5f;
    BaseTimer child(parent);
    child.localTimeScale = 2.0f;
    EXPECT_FLOAT_EQ(child.timeScale(), 1.0f);

    Motor::Time::SetTimeScale(0.5f); // the parent follows the engine's scale, the child the parent's
    // 0.5 x 0.5 = 0.25 for the parent, then 2.0 x 0.25 = 0.5 for the child: the engine's scale
    // reaches the child through its parent and is not applied a second time.
    EXPECT_FLOAT_EQ(parent->timeScale(), 0.25f);
    EXPECT_FLOAT_EQ(child.timeScale(), 0.5f);
    parent->Pause();
    EXPECT_EQ(child.timeScale(), 0.0f);
    parent->Resume();

    At(3.0);
    EXPECT_FLOAT_EQ(child.time(), 3.0f);
    child.Play();
    At(7.0);
    child.Update();
    EXPECT_FLOAT_EQ(child.RunTime(), 2.0f); // 4 s x 0.5
}

TEST_F(BaseTimerTest, IsExpireAccumulatesAndComparesInclusively) {
    BaseTimer timer;
    At(10.0);
    timer.Play();
    At(12.4);
    // IsExpire is more than a query: it takes a reading and advances the count itself. This test
    // has no Update, yet RunTime ends at 2.5.
    EXPECT_FALSE(timer.IsExpire(2.5f));
    At(12.5);
    EXPECT_TRUE(timer.IsExpire(2.5f));
    EXPECT_FLOAT_EQ(timer.RunTime(), 2.5f);
}

TEST_F(BaseTimerTest, ClockGoingBackRestartsTheCount) {
    BaseTimer timer;
    At(5.0);
    timer.Play();
    At(8.0);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.RunTime(), 3.0f);
    At(2.0);
    timer.Update();
    // The clock fell from 8 to 2, so the 3 s counted so far are dropped and 2 becomes the new
    // base. The next reading then gives 3 - 2 = 1.
    EXPECT_EQ(timer.RunTime(), 0.0f);
    EXPECT_EQ(timer.DeltaTime(), 0.0f);
    At(3.0);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.RunTime(), 1.0f);
}

TEST_F(BaseTimerTest, PlayingAnyTimerResetsTheSharedGlobalScale) {
    BuildTimer first;
    BaseTimer second;
    EXPECT_EQ(BaseTimer::GlobalTimeScale(), 0.0f);
    At(1.0);
    first.Play();
    EXPECT_EQ(BaseTimer::GlobalTimeScale(), 1.0f);

    BaseTimer::SetGlobalTimeScale(0.0f);
    At(2.0);
    first.Update();
    EXPECT_EQ(first.RunTime(), 0.0f); // frozen by the global scale

    second.Play();
    EXPECT_EQ(BaseTimer::GlobalTimeScale(), 1.0f);
    At(4.0);
    first.Update();
    // 4 - 2 = 2. Unlike Pause, the global stop let the last reading move on to 2, so the frozen
    // second is not made up for later.
    EXPECT_FLOAT_EQ(first.RunTime(), 2.0f);
}

TEST_F(BaseTimerTest, SecondUpdateInAFrameKeepsTheDeltaUnlessTheScaleStopped) {
    CountingTimer timer;
    At(1.0);
    timer.Play();
    At(1.5);
    timer.Update();
    timer.Update();
    EXPECT_FLOAT_EQ(timer.DeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(timer.RunTime(), 0.5f); // not added twice
    EXPECT_EQ(timer.updates, 2);

    timer.localTimeScale = 0.0f;
    // The clock has not moved here either, but a scale of 0 clears the delta that the second
    // update above had kept.
    timer.Update();
    EXPECT_EQ(timer.DeltaTime(), 0.0f);
}

TEST_F(BaseTimerTest, AClockBackAtExactlyZeroKeepsTheCountAndGoesOnFromZero) {
    BaseTimer timer;
    At(5.0);
    timer.Play();
    At(6.0);
    timer.Update();
    At(0.0); // a reset of the game time reads 0: the reading moves, the count stays
    timer.Update();
    EXPECT_FLOAT_EQ(timer.RunTime(), 1.0f);
    At(0.5);
    timer.Update();
    // The second counted before the reset is kept, and 0.5 - 0 is added to it.
    EXPECT_FLOAT_EQ(timer.RunTime(), 1.5f);
}

TEST_F(BaseTimerTest, ATimerThatNeverPlayedStaysAtZero) {
    BaseTimer idle;
    At(3.0);
    idle.Update();
    EXPECT_EQ(idle.RunTime(), 0.0f);
    // The comparison is inclusive, so a limit of 0 has already expired at a run time of 0.
    EXPECT_TRUE(idle.IsExpire(0.0f));
    EXPECT_FALSE(idle.IsExpire(0.1f));
}
