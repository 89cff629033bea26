/*
 * Checks the calendar and tick arithmetic of DateTime and TimeSpan, with stress on the ends of
 * their ranges. A DateTime counts ticks of 100 nanoseconds from the first day of year 1, and a
 * TimeSpan is a signed count of the same ticks. Leaving the range of a DateTime gives
 * out_of_range, while a TimeSpan that no longer fits gives overflow_error.
 */
#include "core/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/TimeSpan.h"

using namespace Tarnwick::Skarvo;

TEST(DateTimeTest, CivilFieldsRoundTripAcrossTheCalendar) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek weekday;
    };
    // The dates sit where calendar rules bite: 1600 and 2000 are leap years and have a 29
    // February, 1900 is not, and the first and last rows are the ends of the range.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday},
        {1600, 2, 29, 12, 0, 0, 0, DayOfWeek::Tuesday},
        {1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday},
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday},
        {2000, 2, 29, 23, 59, 59, 999, DayOfWeek::Tuesday},
        {2017, 1, 1, 0, 0, 0, 0, DayOfWeek::Sunday},
        {2020, 12, 31, 8, 30, 15, 250, DayOfWeek::Thursday},
        {2085, 1, 19, 3, 14, 6, 0, DayOfWeek::Friday},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        const DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.Hour(), c.hour);
        EXPECT_EQ(t.Minute(), c.minute);
        EXPECT_EQ(t.Second(), c.second);
        EXPECT_EQ(t.Millisecond(), c.millisecond);
        EXPECT_EQ(t.DayOfWeek(), c.weekday);
        EXPECT_EQ(t.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(t.TimeOfDay().Ticks(), t.Ticks() - t.Date().Ticks());
    }
}

TEST(DateTimeTest, KnownTickCountsAndLimits) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(2017, 1, 1).Ticks(), 636'188'256'000'000'000);
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3'155'378'975'999'999'999);
    // A millisecond has 10,000 ticks, so 9,999 more after .999 reach the last tick of the year
    // 9999 without passing it.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9'999), DateTime::MaxValue);
    EXPECT_EQ(DateTime(2016, 12, 31).DayOfYear(), 366);
    // 31 days of January, 28 of February and 1 make 60; in a leap year the same date would be 61.
    EXPECT_EQ(DateTime(2017, 3, 1).DayOfYear(), 60);
}

TEST(DateTimeTest, LeavingTheRangeThrowsOutOfRange) {
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(INT64_MAX), std::out_of_range); // product overflows first
    EXPECT_THROW(DateTime::MaxValue + TimeSpan(1), std::out_of_range);
    // Taking away the most negative span would add 2^63 ticks, a number a signed 64-bit value
    // cannot hold, and the expected error is still out_of_range.
    EXPECT_THROW(DateTime::MaxValue - TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW(DateTime(2019, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2020, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2020, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2020, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_NO_THROW(DateTime::MaxValue.AddTicks(0));
}

TEST(DateTimeTest, ArithmeticAndComparison) {
    const DateTime t(2020, 2, 28, 23, 0, 0);
    EXPECT_EQ(t.AddHours(1), DateTime(2020, 2, 29));
    EXPECT_EQ(t.AddDays(2), DateTime(2020, 3, 1, 23, 0, 0));
    EXPECT_EQ(t.AddMinutes(-60).Hour(), 22);
    EXPECT_EQ(t.AddMilliseconds(1500).Second(), 1);
    EXPECT_EQ(DateTime(2020, 2, 29) - t, TimeSpan::FromHours(1));
    // One hour is left of 28 February and the leap day adds 24, so 25 in all.
    EXPECT_EQ(DateTime(2020, 3, 1) - t, TimeSpan::FromHours(25));
    EXPECT_EQ(t + TimeSpan::FromDays(1) - TimeSpan::FromDays(1), t);
    EXPECT_LT(t, t.AddTicks(1));
    EXPECT_EQ(t.ToString(), "2020-02-28T23:00:00.0000000Z");
    EXPECT_EQ(DateTime::MaxValue.ToString(), "9999-12-31T23:59:59.9999999Z");
}

TEST(TimeSpanTest, ComponentsTotalsAndText) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ((-span).ToString(), "-1.02:03:04.0050000");
    EXPECT_EQ((-span).Hours(), -2); // components carry the sign
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(2500).TotalSeconds(), 2.5);
    EXPECT_EQ(TimeSpan(0, 0, 59).ToString(), "00:00:59");
    // The negative end reaches one tick further than the positive one, hence ...808 against
    // ...807. Text made by negating the value first would fail here.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::MaxValue.ToString(), "10675199.02:48:05.4775807");
}

TEST(TimeSpanTest, OverflowThrowsInsteadOfWrapping) {
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    // The magnitude of MinValue is one tick more than MaxValue, so it has no positive counterpart.
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
    // The division gives 10,675,199 whole days, the most that fit; one day more overflows when
    // turned into ticks.
    EXPECT_THROW(TimeSpan::FromDays(INT64_MAX / TimeSpan::TicksPerDay + 1), std::overflow_error);
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
}
