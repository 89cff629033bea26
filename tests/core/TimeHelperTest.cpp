/*
 * Pins down the time arithmetic built on a replaceable device clock plus a latency correction. The
 * fixture supplies the clock from a member, so a test moves time by assigning that member, and
 * TearDown puts the global state back. The cases cover conversion between ticks and 32-bit seconds
 * counted from the pivot, production rates and their inverse estimates, progress ratios, and
 * calendar steps. The last tests cover a 32-bit tick stamp that is decoded relative to the current
 * clock.
 */
#include "core/TimeHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tarnwick::Skarvo;

namespace {

// Pins the device clock for one test and restores the system clock and a zero latency afterwards.
class TimeHelperTest : public testing::Test {
protected:
    void SetUp() override {
        // The clock is read through the fixture at each call, so assigning the member takes effect
        // at once. The lambda holds a pointer to the fixture and must be removed before the
        // fixture is destroyed.
        TimeHelper::SetUtcClock([this] { return clock; });
        TimeHelper::SetLatency(TimeSpan::Zero);
    }
    void TearDown() override {
        TimeHelper::ResetUtcClock();
        TimeHelper::SetLatency(TimeSpan::Zero);
    }

    DateTime clock{TimeHelper::Pivot};
};

constexpr int64_t kSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kHour = TimeSpan::TicksPerHour;

} // namespace

TEST_F(TimeHelperTest, PivotIsTheGameEpoch) {
    EXPECT_EQ(DateTime(TimeHelper::Pivot), DateTime(2017, 1, 1));
}

TEST_F(TimeHelperTest, NowAddsLatencyToTheDeviceClock) {
    clock = DateTime(2020, 5, 1, 12, 0, 0);
    // A negative latency moves the time back: 12:00:00 less 90 seconds is 11:58:30.
    TimeHelper::SetLatency(TimeSpan::FromSeconds(-90));
    EXPECT_EQ(TimeHelper::Now(), DateTime(2020, 5, 1, 11, 58, 30));
    EXPECT_EQ(TimeHelper::Second(), TimeHelper::ToShort(DateTime(2020, 5, 1, 11, 58, 30)));
    // There are 10,000 ticks in a millisecond, and the count starts at the pivot.
    EXPECT_EQ(TimeHelper::MilliSecond(), (TimeHelper::Now().Ticks() - TimeHelper::Pivot) / 10'000);

    // Held inside the representable range rather than throwing.
    clock = DateTime::MaxValue;
    TimeHelper::SetLatency(TimeSpan::FromDays(1));
    EXPECT_EQ(TimeHelper::Now(), DateTime::MaxValue);
    TimeHelper::SetLatency(TimeSpan::MaxValue);
    EXPECT_EQ(TimeHelper::Now(), DateTime::MaxValue);
}

TEST_F(TimeHelperTest, SystemClockIsUsedAfterReset) {
    TimeHelper::ResetUtcClock();
    const DateTime now = TimeHelper::UtcNow();
    EXPECT_GE(now.Year(), 2024);
    // The bound leaves room for a slow machine between the two readings.
    EXPECT_LE((TimeHelper::UtcNow() - now).TotalSeconds(), 5.0);
}

TEST_F(TimeHelperTest, ToShortAroundThePivotAndTheEnd) {
    const int64_t pivot = TimeHelper::Pivot;
    EXPECT_EQ(TimeHelper::ToShort(pivot), 0);
    // Truncation makes second 0 twice as wide as the others: everything less than one second
    // either side of the pivot maps to 0.
    EXPECT_EQ(TimeHelper::ToShort(pivot - 1), 0); // truncation toward zero
    EXPECT_EQ(TimeHelper::ToShort(pivot - kSecond), -1);
    EXPECT_EQ(TimeHelper::ToShort(pivot - kSecond - 1), -1);
    EXPECT_EQ(TimeHelper::ToShort(pivot + kSecond - 1), 0);
    EXPECT_EQ(TimeHelper::ToShort(pivot + int64_t{INT32_MAX} * kSecond), INT32_MAX);
    EXPECT_EQ(TimeHelper::ToShort(pivot + (int64_t{INT32_MAX} + 1) * kSecond), INT32_MAX); // capped
    EXPECT_EQ(TimeHelper::ToShort(DateTime::MaxValue), INT32_MAX);
}

TEST_F(TimeHelperTest, ToDateTimeMapsTheMaximumToNoEnd) {
    EXPECT_EQ(TimeHelper::ToDateTime(INT32_MAX), DateTime::MaxValue);
    // INT32_MAX is reserved for "no end", so the second before it is the last one that converts to
    // a real date.
    EXPECT_EQ(TimeHelper::ToDateTime(INT32_MAX - 1), DateTime(2085, 1, 19, 3, 14, 6));
    EXPECT_EQ(TimeHelper::ToDateTime(-1), DateTime(2016, 12, 31, 23, 59, 59));
    EXPECT_EQ(TimeHelper::ToDateTime(INT32_MIN).Ticks(), TimeHelper::Pivot + int64_t{INT32_MIN} * kSecond);

    // The last tick before the next second: the round trip through whole seconds must drop the
    // fraction, not round it up.
    const DateTime withFraction = DateTime(2021, 7, 4, 10, 20, 30, 999).AddTicks(9'999);
    EXPECT_EQ(TimeHelper::ToDateTime(TimeHelper::ToShort(withFraction)), DateTime(2021, 7, 4, 10, 20, 30));
}

TEST_F(TimeHelperTest, SecondArithmetic) {
    const DateTime t(2020, 1, 1);
    EXPECT_EQ(TimeHelper::AddSeconds(t, 61), DateTime(2020, 1, 1, 0, 1, 1));
    EXPECT_EQ(TimeHelper::AddSeconds(t.Ticks(), -1), DateTime(2019, 12, 31, 23, 59, 59));
    EXPECT_EQ(TimeHelper::AddSeconds(TimeHelper::Pivot, INT32_MIN).Ticks(),
              TimeHelper::Pivot + int64_t{INT32_MIN} * kSecond);
    // Unlike Now, which holds at the limits, adding seconds throws when the result leaves the
    // range.
    EXPECT_THROW(TimeHelper::AddSeconds(DateTime::MaxValue, 1), std::out_of_range);
    EXPECT_THROW(TimeHelper::AddSeconds(int64_t{0}, -1), std::out_of_range);

    EXPECT_EQ(TimeHelper::ElapsedSeconds(t, t.AddMilliseconds(1999)), 1);
    // A floor would give -2 here; truncation keeps the result symmetric when the arguments are
    // swapped.
    EXPECT_EQ(TimeHelper::ElapsedSeconds(t.AddMilliseconds(1999), t), -1); // toward zero
    EXPECT_EQ(TimeHelper::ElapsedSeconds(t, t.AddDays(1)), 86'400);

    EXPECT_EQ(TimeHelper::Min(t, t.AddTicks(1)), t);
    EXPECT_EQ(TimeHelper::Max(t, t.AddTicks(1)), t.AddTicks(1));
}

TEST_F(TimeHelperTest, RatedValueWorkedNumbers) {
    const DateTime start(2020, 1, 1);
    struct Case {
        int64_t spanTicks;
        int32_t hourlyRate, boostRate, expected;
    };
    // The boost is in thousandths added to 1,000: 3,600 * (1,000 + 500) / 1,000 = 5,400. Time
    // counts in whole centiseconds, 360,000 to the hour, and the result is truncated: 359,999 *
    // 3,600 / 360,000 = 3,599.99 gives 3,599.
    const Case cases[] = {
        {kHour, 3'600, 0, 3'600},
        {kHour, 3'600, 500, 5'400},
        {kHour - TimeSpan::TicksPerCentisecond, 3'600, 0, 3'599},
        {kHour - 1, 3'600, 0, 3'599}, // the partial centisecond is dropped
        {-kHour, 3'600, 0, -3'600},   // end before start
        {kHour, 0, 0, 0},             // zero rate: nothing produced, no division by zero
        {kHour, 3'600, -1'000, 0},    // boost cancelling the rate
        {kHour, 3'600, -500, 1'800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spanTicks);
        EXPECT_EQ(TimeHelper::GetRatedValue(start, start.AddTicks(c.spanTicks), c.hourlyRate, c.boostRate),
                  c.expected);
    }
    // 36,525 days are 876,600 hours, so at 1,000,000 an hour the amount is far beyond 32 bits and
    // is held at the maximum.
    EXPECT_EQ(TimeHelper::GetRatedValue(start, start.AddDays(36'525), 1'000'000, 0), INT32_MAX);
    // The boost plus 1,000 is exactly INT32_MAX, so both factors are as large as they can be over
    // the longest span. Their product does not fit in 64 bits, yet the result must saturate rather
    // than wrap.
    EXPECT_EQ(TimeHelper::GetRatedValue(DateTime::MinValue, DateTime::MaxValue, INT32_MAX, INT32_MAX - 1000),
              INT32_MAX);
}

TEST_F(TimeHelperTest, EstimateTimeWorkedNumbers) {
    EXPECT_EQ(TimeHelper::EstimateTime(3'600, 3'600, 0), TimeSpan::FromHours(1));
    EXPECT_EQ(TimeHelper::EstimateTime(1, 3'600, 0), TimeSpan::FromSeconds(1));
    // 360,000,000 / 7 rounds up to 51,428,572, and dividing by the factor of 1,000 rounds up again
    // to 51,429 centiseconds. Rounding up means the amount has been reached by the time the
    // estimate has passed.
    EXPECT_EQ(TimeHelper::EstimateTime(1, 7, 0), TimeSpan(51'429 * TimeSpan::TicksPerCentisecond));
    // Both divisions round up: 360,000,000 / 359,999 is just over 1,000 centiseconds before the factor.
    EXPECT_EQ(TimeHelper::EstimateTime(1, 359'999, 0), TimeSpan(2 * TimeSpan::TicksPerCentisecond));
    // A boost of 1,000 doubles the rate and so halves the hour.
    EXPECT_EQ(TimeHelper::EstimateTime(3'600, 3'600, 1'000), TimeSpan::FromMinutes(30));
    EXPECT_EQ(TimeHelper::EstimateTime(0, 3'600, 0), TimeSpan::Zero);
    // Never reached, or too long to represent.
    EXPECT_EQ(TimeHelper::EstimateTime(1, 0, 0), TimeSpan::MaxValue);
    // The boost brings the factor to 1,000 - 1,000 = 0, which counts as never reached, just like a
    // zero rate.
    EXPECT_EQ(TimeHelper::EstimateTime(1, 3'600, -1'000), TimeSpan::MaxValue);
    // At one unit an hour this takes INT32_MAX hours, about 7.7 * 10^19 ticks, which exceeds a
    // 64-bit span. The negative amount below saturates at the other end.
    EXPECT_EQ(TimeHelper::EstimateTime(INT32_MAX, 1, 0), TimeSpan::MaxValue);
    EXPECT_EQ(TimeHelper::EstimateTime(INT32_MIN, 1, 0), TimeSpan::MinValue);
}

TEST_F(TimeHelperTest, RatioOfDetailTimeAndOfTicks) {
    // With int bounds the limits are in seconds and the current time in milliseconds: 150,000 ms
    // lies halfway between 100 s and 200 s. Bounds of int64_t, further down, select the form where
    // all three values share one unit.
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(100, 200, int64_t{150'000}), 0.5f);
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(100, 200, int64_t{100'000}), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(100, 200, int64_t{99'000}), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(100, 200, int64_t{200'000}), 1.0f);
    // One millisecond into a span of 100,000 ms; working in whole seconds would lose it.
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(100, 200, int64_t{100'001}), 0.00001f);
    // A reversed or empty span gives 0, which also avoids dividing by zero.
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(200, 100, int64_t{150'000}), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(100, 100, int64_t{150'000}), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(INT32_MIN, INT32_MAX, int64_t{0}), 0.5f); // span wider than 32 bits

    EXPECT_FLOAT_EQ(TimeHelper::Ratio(int64_t{0}, int64_t{10}, int64_t{5}), 0.5f);
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(int64_t{10}, int64_t{0}, int64_t{5}), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(int64_t{0}, int64_t{10}, int64_t{-5}), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(int64_t{0}, int64_t{10}, int64_t{10}), 1.0f);
    // This span is 2^64 - 1, which a signed 64-bit subtraction cannot hold.
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(INT64_MIN, INT64_MAX, int64_t{0}), 0.5f);
    const DateTime start(2020, 1, 1);
    EXPECT_FLOAT_EQ(TimeHelper::Ratio(start, start.AddHours(4), start.AddHours(1)), 0.25f);
}

TEST_F(TimeHelperTest, NextDateAndMinute) {
    // An exact midnight still moves on a full day, so the result is later than the input every
    // time.
    EXPECT_EQ(TimeHelper::GetNextDate(DateTime(2020, 3, 1)), DateTime(2020, 3, 2));
    EXPECT_EQ(TimeHelper::GetNextDate(DateTime(2020, 3, 1, 23, 59, 59)), DateTime(2020, 3, 2));
    EXPECT_EQ(TimeHelper::GetNextDate(DateTime(2020, 2, 28, 12, 0, 0)), DateTime(2020, 2, 29));
    EXPECT_THROW(TimeHelper::GetNextDate(DateTime::MaxValue), std::out_of_range);

    // An exact minute likewise moves on to the next one.
    EXPECT_EQ(TimeHelper::GetNextMinute(DateTime(2020, 3, 1, 10, 0, 0)), DateTime(2020, 3, 1, 10, 1, 0));
    EXPECT_EQ(TimeHelper::GetNextMinute(DateTime(2020, 3, 1, 10, 0, 59, 999)),
              DateTime(2020, 3, 1, 10, 1, 0));
    EXPECT_EQ(TimeHelper::GetNextMinute(DateTime(2020, 3, 1, 23, 59, 30)), DateTime(2020, 3, 2));
}

TEST_F(TimeHelperTest, NextDayOfWeek) {
    // 2020-03-02 is a Monday.
    struct Case {
        DateTime time;
        DayOfWeek day;
        DateTime expected;
    };
    // An exact midnight of the wanted day is returned unchanged, in contrast to GetNextDate. Any
    // later moment of that day, even a single tick past midnight, goes to the following week.
    const Case cases[] = {
        {DateTime(2020, 3, 2, 10, 0, 0), DayOfWeek::Monday, DateTime(2020, 3, 9)},
        {DateTime(2020, 3, 3), DayOfWeek::Tuesday, DateTime(2020, 3, 3)}, // exact midnight of that day
        {DateTime(2020, 3, 2), DayOfWeek::Tuesday, DateTime(2020, 3, 3)},
        {DateTime(2020, 3, 2).AddTicks(1), DayOfWeek::Monday, DateTime(2020, 3, 9)},
        {DateTime(2020, 3, 1, 23, 59, 59), DayOfWeek::Monday, DateTime(2020, 3, 2)},
        {DateTime(2020, 3, 7, 12, 0, 0), DayOfWeek::Sunday, DateTime(2020, 3, 8)},
        {DateTime(2020, 3, 8), DayOfWeek::Saturday, DateTime(2020, 3, 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time.ToString());
        const DateTime next = TimeHelper::GetNextDayOfWeek(c.time, c.day);
        EXPECT_EQ(next, c.expected);
        // Guards the table itself as well: an expected date on the wrong weekday would fail here.
        EXPECT_EQ(next.DayOfWeek(), c.day);
    }
}

TEST_F(TimeHelperTest, IsTodayComparesUtcDaysOfTheSynchronisedClock) {
    // The last tick of 1 March, so that a latency of one tick is enough to change the day.
    clock = DateTime(2020, 3, 1, 23, 59, 59, 999).AddTicks(9'999);
    EXPECT_TRUE(TimeHelper::IsToday(DateTime(2020, 3, 1)));
    EXPECT_FALSE(TimeHelper::IsToday(DateTime(2020, 3, 2)));
    TimeHelper::SetLatency(TimeSpan(1)); // the server is already in the next day
    EXPECT_TRUE(TimeHelper::IsToday(DateTime(2020, 3, 2)));
    EXPECT_FALSE(TimeHelper::IsToday(DateTime(2020, 3, 1, 23, 0, 0)));
}

TEST_F(TimeHelperTest, TickStampRoundTripsToEightKiloTickUnits) {
    clock = DateTime(2021, 6, 15, 8, 0, 0).AddTicks(12'345);
    const DateTime decoded = TimeHelper::DecodeTickValue(TimeHelper::EncodeTickValue());
    // The stamp drops the low 13 bits, and 2^13 = 8,192, so decoding returns the start of the unit
    // and loses at most 8,191 ticks, under a millisecond.
    EXPECT_EQ(decoded.Ticks(), clock.Ticks() / 8'192 * 8'192);
    // Only the low 32 bits of the shifted ticks are kept, which is why decoding needs the current
    // clock to restore the upper part.
    EXPECT_EQ(TimeHelper::EncodeTickValue(),
              static_cast<int32_t>(static_cast<uint32_t>(clock.Ticks() >> 13)));
}

TEST_F(TimeHelperTest, TickStampDecodesAcrossWindowEdges) {
    // Clock ticks whose stamp units are window * 2^32 + low.
    const auto at = [](int64_t window, uint32_t low) { return DateTime(((window << 32) + low) << 13); };
    // Stamps are signed, so low parts from 0x8000'0000 upwards become negative numbers with the
    // same bits.
    const auto stamp = [](uint32_t low) { return static_cast<int32_t>(low); };
    const int64_t w = 18'100; // a window in the 2020s

    struct Case {
        uint32_t nowLow;
        uint32_t stampLow;
        int64_t expectedWindow;
    };
    // A window spans 2^45 ticks, about 40.7 days. The decoder picks the neighbouring window when
    // now and the stamp lie on opposite sides of a wrap: with now at 0x10, a stamp of 0xFFFF'FFF0
    // is 32 units old in the previous window, not almost a whole window ahead.
    const Case cases[] = {
        {0x0000'0010u, 0xFFFF'FFF0u, w - 1}, // just after a wrap, a stamp from just before it
        {0x0000'0010u, 0x0000'0008u, w},
        {0xFFFF'FFF0u, 0x0000'0010u, w + 1}, // just before a wrap, a stamp from just after it
        {0xFFFF'FFF0u, 0xFFFF'FF00u, w},
        {0x8000'0000u, 0xC000'0000u, w}, // mid window: top quarter stays in this window
        {0x8000'0000u, 0x3FFF'FFFFu, w}, // second quarter, not the bottom one
        // The quarter boundaries of now: only a now in the bottom quarter looks back, only one in the top
        // quarter looks ahead.
        {0x3FFF'FFFFu, 0xFFFF'FFFFu, w - 1},
        {0x4000'0000u, 0xFFFF'FFFFu, w},
        {0xBFFF'FFFFu, 0x0000'0000u, w},
        {0xC000'0000u, 0x0000'0000u, w + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stampLow);
        clock = at(w, c.nowLow);
        // Both sides are exact starts of a unit, so they can be compared without allowing for the
        // dropped bits.
        EXPECT_EQ(TimeHelper::DecodeTickValue(stamp(c.stampLow)), at(c.expectedWindow, c.stampLow));
    }
}
