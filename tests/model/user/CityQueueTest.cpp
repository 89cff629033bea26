/*
 * Works through two timers by example. CityQueue holds work in seconds, a speed where 1000 is
 * normal, and the progress banked up to an update time; its end is that time plus the work left at
 * the current speed. SimpleQueue has a start and an end date instead, and moving its end is
 * clamped to the date range. The current time is passed in as seconds, milliseconds or a date,
 * depending on the method.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Cost.h"
#include "model/common/SimpleQueue.h"
#include "model/user/CityQueue.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Model {
namespace {

// The first part of a cost is its time in seconds, the one part these queues are tested with.
std::shared_ptr<const Cost> Work(int32_t seconds) {
    return std::make_shared<const Cost>(seconds, 0, 0, 0, 0);
}

// The queue of the worked examples: an hour of work from second 1000.
CityQueue Hour(int32_t speedBoost = 0) {
    return CityQueue(5, 1100101, 1000, Work(3600), speedBoost);
}

TEST(CityQueueTest, ConstructorsStartWithNoProgressAtTheStartTime) {
    const CityQueue single = Hour(250);
    EXPECT_EQ(5, single.QueueID());
    EXPECT_EQ(1100101, single.TargetID());
    EXPECT_EQ(1, single.Count());
    EXPECT_EQ(1000, single.StartTime());
    EXPECT_EQ(1000, single.UpdateTime());
    EXPECT_EQ(0, single.Progress());
    // The boost is added to the normal speed of 1000, so 250 gives 1250 and the -100 below gives
    // 900.
    EXPECT_EQ(1250, single.WorkSpeed());
    EXPECT_FALSE(single.isdemolition);

    const CityQueue batch(6, 2001, 40, 77, Work(10), -100, true);
    EXPECT_EQ(40, batch.Count());
    EXPECT_EQ(77, batch.UpdateTime());
    EXPECT_EQ(900, batch.WorkSpeed());
    EXPECT_TRUE(batch.isdemolition);

    const CityQueue decoded;
    EXPECT_EQ(nullptr, decoded.Cost());
    EXPECT_EQ(0, decoded.Count());
    EXPECT_EQ(0, decoded.EndTime()); // no cost: no work
}

TEST(CityQueueTest, EndTimeFollowsTheWorkLeftAndTheSpeed) {
    EXPECT_EQ(4600, Hour().EndTime());
    // At speed 2000 the 3600 seconds of work take 1800, ending at 2800. At speed 1500 they take
    // 2400, ending at 3400.
    EXPECT_EQ(2800, Hour(1000).EndTime());
    EXPECT_EQ(1000 + 3600 * 1000 / 1500, Hour(500).EndTime());
}

TEST(CityQueueTest, ShortenTakesSecondsOffAtTheCurrentSpeedWithoutCap) {
    CityQueue normal = Hour();
    normal.Shorten(600);
    EXPECT_EQ(600, normal.Progress());
    EXPECT_EQ(4000, normal.EndTime());

    CityQueue fast = Hour(1000);
    fast.Shorten(600);
    // 600 seconds at double speed are worth 1200 of work. The 2400 left take 1200 seconds, so the
    // end is 1000 + 1200.
    EXPECT_EQ(1200, fast.Progress());
    EXPECT_EQ(2200, fast.EndTime());

    normal.Shorten(5000); // past the end: the end moves before the present
    // Progress is now 600 + 5000 = 5600, which is 2000 more than the work, so the end is 1000 -
    // 2000.
    EXPECT_EQ(-1000, normal.EndTime());
    EXPECT_TRUE(normal.Finished(1000));
}

TEST(CityQueueTest, UpdateBanksTheWorkDoneAndCapsItAtTheWholeWork) {
    CityQueue queue = Hour();
    queue.Update(2000);
    EXPECT_EQ(1000, queue.Progress());
    EXPECT_EQ(2000, queue.UpdateTime());
    EXPECT_EQ(4600, queue.EndTime());

    // Banked at the old speed, the rest runs at the new one.
    queue.workSpeed = 2000;
    // 1000 of the 3600 are banked, and the 2600 left take 1300 seconds, ending at 3300. Without
    // the Update before the speed change, the new speed would also count for the time already
    // worked.
    EXPECT_EQ(2000 + 2600 / 2, queue.EndTime());

    queue.Update(90000);
    EXPECT_EQ(3600, queue.Progress());
    // With no work left the end equals the update time, so a late Update moves the end of a queue
    // that was already done, here from 3300 to 90000.
    EXPECT_EQ(90000, queue.EndTime());
}

TEST(CityQueueTest, FinishedExactlyAtTheEnd) {
    const CityQueue queue = Hour();
    EXPECT_FALSE(queue.Finished(4599));
    EXPECT_TRUE(queue.Finished(4600));
    EXPECT_EQ(1, queue.GetRemainTime(4599));
    EXPECT_EQ(0, queue.GetRemainTime(4600));
    EXPECT_EQ(-5, queue.GetRemainTime(4605));
}

TEST(CityQueueTest, ProgressRatioRunsFromTheStartMovedBackByTheBankedWork) {
    const CityQueue queue = Hour();
    EXPECT_FLOAT_EQ(0.0f, queue.GetProgressRatio(1'000'000));
    // This method takes milliseconds where Finished and Update take seconds: 2,800,000 is second
    // 2800, with 1800 of 3600 done.
    EXPECT_FLOAT_EQ(0.5f, queue.GetProgressRatio(2'800'000));
    EXPECT_FLOAT_EQ(1.0f, queue.GetProgressRatio(4'600'000));
    EXPECT_FLOAT_EQ(1.0f, queue.GetProgressRatio(9'000'000));

    CityQueue shortened = Hour();
    shortened.Shorten(600); // start 400, end 4000: the bar jumps by the time taken off
    EXPECT_FLOAT_EQ(1.0f / 6.0f, shortened.GetProgressRatio(1'000'000));
}

TEST(CityQueueTest, AQueueThatDoesNotMoveNeverEndsWhileWorkIsLeft) {
    // A boost of -1000 gives speed 0 and -1500 a speed below 0. Both must count as standing still,
    // not divide by zero or run backwards.
    for (const int32_t boost : {-1000, -1500}) {
        SCOPED_TRACE(boost);
        CityQueue stalled = Hour(boost);
        EXPECT_EQ(TimeHelper::NoEnd, stalled.EndTime());
        EXPECT_FALSE(stalled.Finished(INT32_MAX - 1));
        stalled.Update(5000);
        EXPECT_EQ(0, stalled.Progress());
        EXPECT_EQ(TimeHelper::NoEnd, stalled.EndTime());
        const float ratio = stalled.GetProgressRatio(5'000'000);
        EXPECT_GE(ratio, 0.0f);
        EXPECT_LT(ratio, 0.001f);

        // With no work to do the speed does not matter: the end is the update time, and a null
        // cost counts as no work.
        const CityQueue empty(1, 2, 3000, Work(0), boost);
        EXPECT_EQ(3000, empty.EndTime());
        EXPECT_TRUE(empty.Finished(3000));
        const CityQueue noCost(1, 2, 3000, nullptr, boost);
        EXPECT_EQ(3000, noCost.EndTime());
    }
}

TEST(CityQueueTest, ExtremeWorkAndProgressSaturateInsteadOfWrapping) {
    // Speed 1 stretches the work a thousandfold, far past the 32-bit range, so the end stops at
    // the largest value.
    const CityQueue slow(1, 2, 1000, Work(INT32_MAX), -999); // speed 1
    EXPECT_EQ(INT32_MAX, slow.EndTime());

    CityQueue rewound = Hour();
    // A negative amount adds work. The work left is then 3600 + 2^31, which no longer fits in 32
    // bits and has to be computed wider.
    rewound.Shorten(INT32_MIN);
    EXPECT_EQ(INT32_MIN, rewound.Progress());
    EXPECT_EQ(INT32_MAX, rewound.EndTime());
    rewound.Update(2000);
    EXPECT_EQ(INT32_MIN + 1000, rewound.Progress());
}

// The test fixes the order of the fields as well as their names, and isdemolition is not among
// them, so the flag does not travel with the queue.
TEST(CityQueueTest, WireFieldsInOrderWithoutTheDemolitionFlag) {
    CityQueue queue;
    EXPECT_EQ((std::vector<std::string>{"targetID", "count", "startTime", "updateTime", "progress",
                                        "workSpeed", "cost", "queueID"}),
              Testing::FieldNamesOf(queue));
}

DateTime At(int64_t ticks) {
    return DateTime(ticks);
}

TEST(SimpleQueueTest, FinishedWhenTheEndIsReachedAndRemainingSecondsTruncate) {
    const int64_t end = TimeHelper::Pivot + 500 * TimeSpan::TicksPerSecond;
    const SimpleQueue queue(126, At(TimeHelper::Pivot), At(end));
    EXPECT_EQ(126, queue.TargetID());
    EXPECT_FALSE(queue.IsFinished(At(end - 1)));
    EXPECT_TRUE(queue.IsFinished(At(end)));
    EXPECT_TRUE(queue.IsFinished(At(end + 1)));

    const int64_t halfSecond = TimeSpan::TicksPerSecond / 2;
    // 1.5 seconds left give 1, 0.5 give 0 and -1.5 give -1: the value is cut towards zero. A
    // result of 0 therefore does not prove that the queue is finished; IsFinished compares down to
    // the tick.
    EXPECT_EQ(1, queue.GetRemainSecond(At(end - 3 * halfSecond)));
    EXPECT_EQ(0, queue.GetRemainSecond(At(end - halfSecond)));
    EXPECT_EQ(-1, queue.GetRemainSecond(At(end + 3 * halfSecond)));
    EXPECT_EQ(500, queue.GetRemainSecond(At(TimeHelper::Pivot)));
}

TEST(SimpleQueueTest, IncreaseEndTimeMovesTheEndBothWaysWithinTheDateRange) {
    const int64_t end = TimeHelper::Pivot + 500 * TimeSpan::TicksPerSecond;
    SimpleQueue queue(1, At(TimeHelper::Pivot), At(end));
    queue.IncreaseEndTime(90);
    EXPECT_EQ(end + 90 * TimeSpan::TicksPerSecond, queue.EndTime().Ticks());
    queue.IncreaseEndTime(-120);
    // 500 + 90 - 120 = 470 seconds after the start, 30 less than the first end.
    EXPECT_EQ(end - 30 * TimeSpan::TicksPerSecond, queue.EndTime().Ticks());
    EXPECT_EQ(TimeHelper::Pivot, queue.StartTime().Ticks());

    SimpleQueue last(1, At(0), DateTime::MaxValue);
    last.IncreaseEndTime(INT32_MAX);
    EXPECT_EQ(DateTime::MaxTicks, last.EndTime().Ticks());
    // 5 - 10 seconds would lie before the smallest date, so the end stops there, just as the queue
    // above stops at the largest.
    SimpleQueue first(1, At(0), At(5 * TimeSpan::TicksPerSecond));
    first.IncreaseEndTime(-10);
    EXPECT_EQ(DateTime::MinTicks, first.EndTime().Ticks());
}

TEST(SimpleQueueTest, DecodedQueueStartsAtTheSmallestDateAndListsItsFields) {
    SimpleQueue decoded;
    EXPECT_EQ(0, decoded.TargetID());
    EXPECT_EQ(DateTime::MinTicks, decoded.StartTime().Ticks());
    EXPECT_EQ(DateTime::MinTicks, decoded.EndTime().Ticks());
    EXPECT_EQ((std::vector<std::string>{"targetID", "startTime", "endTime"}), Testing::FieldNamesOf(decoded));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
