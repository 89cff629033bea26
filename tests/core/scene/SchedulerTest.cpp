#include "core/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TimeHelper.h"
#include "tests/support/MotorTest.h"
#include "tests/support/PinnedClock.h"

using namespace Tarnwick::Skarvo;

namespace {

class FakeUser : public IModelClock {
public:
    DateTime GetNow() const override { return now; }
    void SetNow(DateTime value) override {
        now = value;
        ++stamps;
    }
    DateTime now;
    int stamps = 0;
};

// A scheduler with a pinned synchronised clock and a logged-in player.
class SchedulerTest : public testing::Test {
protected:
    static constexpr int64_t kStart = 637'000'000'000'000'000; // a time in 2019
    static constexpr int64_t kStep = Scheduler::UpdateFrequency + 1;

    void SetUp() override {
        TimeHelper::SetLatency(TimeSpan::Zero);
        scheduler.SetUserAndStart(user);
    }
    void TearDown() override { TimeHelper::SetLatency(TimeSpan::Zero); }

    // Moves the clock on by more than the check interval and runs one frame.
    void Frame(int64_t advance = kStep) {
        clockTicks += advance;
        scheduler.Update();
    }

    std::function<void()> Record(std::string name) {
        return [this, name] { fired.push_back(name); };
    }

    int64_t clockTicks = kStart;
    Testing::PinnedClock pinned{[this] { return DateTime(clockTicks); }};
    std::shared_ptr<FakeUser> user = std::make_shared<FakeUser>();
    Scheduler scheduler;
    std::vector<std::string> fired;
};

} // namespace

TEST_F(SchedulerTest, TasksFireInEndTimeOrderAndEqualEndsInAddOrder) {
    const int64_t end = kStart + 1000;
    scheduler.Add(end + 5, Record("late"));
    scheduler.Add(end, Record("first"));
    scheduler.Add(end, Record("second"));
    scheduler.Add(end, Record("third"));
    EXPECT_EQ(scheduler.GetEndTicks(2), end);
    EXPECT_EQ(scheduler.GetEndTicks(3), end + 1);
    EXPECT_EQ(scheduler.GetEndTicks(4), end + 2);

    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "third", "late"}));
    EXPECT_EQ(scheduler.Count(), 0);
    EXPECT_FALSE(scheduler.Contains(1));
}

TEST_F(SchedulerTest, ATaskFiresOnlyWhenItsEndIsStrictlyBeforeTheClock) {
    Frame(); // first check at kStart + kStep
    scheduler.Add(clockTicks + kStep, Record("due"));
    Frame();
    EXPECT_TRUE(fired.empty()) << "end equal to the clock is not yet due";
    scheduler.Add(clockTicks + kStep - 1, Record("before"));
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"due", "before"}));
}

TEST_F(SchedulerTest, ChecksAreThrottledWhileTheClockIsStampedEveryFrame) {
    Frame(); // last check at kStart + kStep
    scheduler.Add(clockTicks, Record("a"));
    const int stampsBefore = user->stamps;

    Frame(Scheduler::UpdateFrequency); // exactly 16 ms: no check
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(user->now.Ticks(), clockTicks);
    Frame(0);
    EXPECT_TRUE(fired.empty());
    Frame(1); // now more than 16 ms since the last check
    EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
    EXPECT_EQ(user->stamps, stampsBefore + 3);
}

TEST_F(SchedulerTest, NothingHappensWithoutAPlayer) {
    scheduler.ClearUserAndClear();
    scheduler.Add(kStart, Record("a"));
    Frame();
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(scheduler.Count(), 1);
}

TEST_F(SchedulerTest, LoginDropsPreviousTasksAndRestartsKeys) {
    EXPECT_EQ(scheduler.Add(kStart, Record("old")), 1);
    EXPECT_EQ(scheduler.Add(kStart, Record("old")), 2);
    auto next = std::make_shared<FakeUser>();
    scheduler.SetUserAndStart(next);
    EXPECT_EQ(scheduler.Count(), 0);
    EXPECT_EQ(scheduler.Add(kStart, Record("new")), 1);
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"new"}));
    EXPECT_EQ(next->now.Ticks(), clockTicks);
    EXPECT_EQ(user->stamps, 0);
}

TEST_F(SchedulerTest, NoEndNeverFires) {
    const int32_t key = scheduler.Add(TimeHelper::NoEnd, Record("never"));
    EXPECT_EQ(scheduler.GetEndTicks(key), DateTime::MaxTicks);
    clockTicks = DateTime::MaxTicks;
    scheduler.Update();
    EXPECT_TRUE(fired.empty());
}

TEST_F(SchedulerTest, ModelSecondsAndDateTimeForms) {
    const int32_t second = TimeHelper::ToShort(kStart) + 1;
    scheduler.Add(second, Record("seconds"));
    scheduler.Add(DateTime(kStart).AddMilliseconds(500), Record("date"));
    EXPECT_EQ(scheduler.GetEndTicks(1), TimeHelper::ToDateTime(second).Ticks());
    Frame(2 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(fired, (std::vector<std::string>{"date", "seconds"}));
}

TEST_F(SchedulerTest, ParameterReachesTheCallback) {
    std::any received;
    scheduler.Add(
        kStart, [&received](std::any value) { received = std::move(value); }, std::string("payload"));
    Frame();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(std::any_cast<std::string>(received), "payload");
}

TEST_F(SchedulerTest, MissingCallbackIsRefused) {
    EXPECT_THROW(scheduler.Add(kStart, std::function<void()>()), std::invalid_argument);
    EXPECT_THROW(scheduler.Add(kStart, std::function<void(std::any)>(), {}), std::invalid_argument);
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(SchedulerTest, MovingTheClockBackPausesChecksButNotStamping) {
    Frame(); // last check at kStart + kStep
    const int64_t lastCheck = clockTicks;
    scheduler.Add(kStart, Record("due"));
    TimeHelper::SetLatency(TimeSpan::FromSeconds(-10));
    Frame(); // clock is 10 s behind the last check
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(user->now.Ticks(), clockTicks - 10 * TimeSpan::TicksPerSecond);

    clockTicks = lastCheck + 10 * TimeSpan::TicksPerSecond + Scheduler::UpdateFrequency;
    scheduler.Update(); // back exactly 16 ms past the last check: still no check
    EXPECT_TRUE(fired.empty());
    Frame(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"due"}));
}

TEST_F(SchedulerTest, RemoveCancelsAndIgnoresKeysThatAreNotLive) {
    const int32_t a = scheduler.Add(kStart, Record("a"));
    const int32_t b = scheduler.Add(kStart, Record("b"));
    scheduler.Remove(a);
    scheduler.Remove(a);
    scheduler.Remove(999);
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
    // b has fired: removing it, or a new task taking its end ticks, is unaffected.
    const int32_t c = scheduler.Add(kStart + 1, Record("c"));
    scheduler.Remove(b);
    EXPECT_TRUE(scheduler.Contains(c));
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "c"}));
}

TEST_F(SchedulerTest, ReduceAndIncreaseMoveByWholeSeconds) {
    const int64_t end = kStart + 100 * TimeSpan::TicksPerSecond;
    const int32_t key = scheduler.Add(end, Record("a"));
    scheduler.Reduce(key, 0); // its own place is taken: one tick later
    EXPECT_EQ(scheduler.GetEndTicks(key), end + 1);
    scheduler.Increase(key, 5);
    EXPECT_EQ(scheduler.GetEndTicks(key), end + 1 + 5 * TimeSpan::TicksPerSecond);
    scheduler.Reduce(999, 5); // not live: nothing
    scheduler.Increase(999, 5);

    const int32_t other = scheduler.Add(end + 1, Record("b"));
    scheduler.Reduce(key, 5); // lands on b's end: moved on one tick
    EXPECT_EQ(scheduler.GetEndTicks(key), end + 2);
    EXPECT_EQ(scheduler.GetEndTicks(other), end + 1);

    scheduler.Reduce(key, 1'000); // into the past: fires at the next check, not at once
    EXPECT_TRUE(fired.empty());
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
    EXPECT_EQ(scheduler.Count(), 1);

    scheduler.Increase(other, INT32_MAX); // 68 years on: the product is formed in 64 bits
    Frame(TimeSpan::TicksPerDay);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SchedulerTest, AThrowingCallbackLeavesTheTablesConsistent) {
    scheduler.Add(kStart, [] { throw std::runtime_error("boom"); });
    scheduler.Add(kStart, Record("after"));
    clockTicks += kStep;
    EXPECT_THROW(scheduler.Update(), std::runtime_error);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(scheduler.Contains(1)) << "the fired key is gone";
    EXPECT_EQ(scheduler.Count(), 1);

    // A task taking the thrown task's end ticks is not touched through the stale key.
    const int32_t reuse = scheduler.Add(kStart, Record("reuse"));
    scheduler.Remove(1);
    scheduler.Reduce(1, 10);
    EXPECT_EQ(scheduler.GetEndTicks(reuse), kStart);
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"reuse", "after"}));
}

TEST_F(SchedulerTest, CallbacksMayChangeTasksDuringACheck) {
    int32_t victim = 0;
    scheduler.Add(kStart, [&] {
        fired.push_back("first");
        scheduler.Add(kStart - 10, Record("added-past")); // already due: same check
        scheduler.Add(clockTicks + TimeSpan::TicksPerHour, Record("added-future"));
        scheduler.Remove(victim);
    });
    victim = scheduler.Add(kStart + 1, Record("removed"));
    const int32_t moved = scheduler.Add(kStart + 2, Record("moved"));
    scheduler.Add(kStart + 3, [&] {
        fired.push_back("mover");
        scheduler.Increase(moved, 3600); // it already fired: ignored
        scheduler.ClearUserAndClear();   // stops the rest of this and later checks
    });
    scheduler.Add(kStart + 4, Record("cleared"));
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "added-past", "moved", "mover"}));
    EXPECT_EQ(scheduler.Count(), 0);
}

// Thousands of tasks, most of them removed or moved (so the queue holds stale entries and is swept), fire
// by end ticks across several checks: each check fires exactly the live tasks strictly before the clock.
TEST_F(SchedulerTest, ManyTasksFireInEndOrderThroughRemovesMovesAndSweeps) {
    std::mt19937_64 random(5);
    std::uniform_int_distribution<int64_t> offset(0, 40 * kStep);
    std::vector<int32_t> fireOrder;
    std::vector<int32_t> keys;
    for (int i = 0; i < 3000; ++i) {
        // Some land on taken ends and are moved on by a tick.
        const int64_t end = i % 7 == 0 ? kStart + 1000 : kStart + offset(random);
        keys.push_back(scheduler.Add(end, [&fireOrder, &keys, i] { fireOrder.push_back(keys[i]); }));
    }
    for (int i = 0; i < 3000; ++i) {
        if (i % 3 != 0)
            scheduler.Remove(keys[i]);
        else if (i % 2 == 0)
            scheduler.Increase(keys[i], static_cast<int32_t>(random() % 3));
    }
    ASSERT_EQ(scheduler.Count(), 1000);
    std::vector<std::pair<int64_t, int32_t>> live;
    for (int32_t key : keys)
        if (scheduler.Contains(key)) live.emplace_back(scheduler.GetEndTicks(key), key);
    std::sort(live.begin(), live.end());

    std::size_t done = 0;
    for (int frame = 0; frame < 180; ++frame) { // the moves reach two seconds past the last end
        Frame(kStep);
        while (done < live.size() && live[done].first < clockTicks)
            ++done;
        ASSERT_EQ(fireOrder.size(), done) << "frame " << frame;
    }
    ASSERT_EQ(done, live.size());
    for (std::size_t i = 0; i < live.size(); ++i)
        ASSERT_EQ(fireOrder[i], live[i].second) << i;
    EXPECT_EQ(scheduler.Count(), 0);
}

namespace {

// The scheduler as the game reaches it: the singleton scene object that the engine updates.
class SchedulerSingletonTest : public MotorTest::EngineTest {
protected:
    int64_t clockTicks = 637'000'000'000'000'000;
    Testing::PinnedClock pinned{[this] { return DateTime(clockTicks); }};
};

} // namespace

TEST_F(SchedulerSingletonTest, IsASurvivingSingletonThatTheFrameLoopUpdates) {
    Scheduler* scheduler = Scheduler::Instance();
    EXPECT_EQ(scheduler->gameObject()->name(), "[S] Scheduler");
    EXPECT_TRUE(scheduler->gameObject()->dontDestroyOnLoad());
    auto user = std::make_shared<FakeUser>();
    scheduler->SetUserAndStart(user);
    int fired = 0;
    scheduler->Add(clockTicks, [&fired] { ++fired; });

    clockTicks += Scheduler::UpdateFrequency + 1;
    Motor::Runtime::Tick(0.02f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(user->now.Ticks(), clockTicks);
}

TEST_F(SchedulerSingletonTest, ReleaseDropsEveryTaskWithTheObject) {
    Scheduler* scheduler = Scheduler::Instance();
    scheduler->SetUserAndStart(std::make_shared<FakeUser>());
    int fired = 0;
    scheduler->Add(clockTicks, [&fired] { ++fired; });
    scheduler->Release();
    EXPECT_FALSE(Scheduler::Verify());

    Scheduler* fresh = Scheduler::Instance();
    EXPECT_EQ(fresh->Count(), 0);
    EXPECT_EQ(fresh->User(), nullptr);
    EXPECT_EQ(fresh->Add(clockTicks, [] {}), 1);
    clockTicks += Scheduler::UpdateFrequency + 1;
    Motor::Runtime::Tick(0.02f);
    EXPECT_EQ(fired, 0) << "the released scheduler's task never fires";
}
