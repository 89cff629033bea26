/*
 * Defines a UTC time value that is one 64-bit tick count, with calendar fields worked out on
 * demand. Ticks stay within [MinTicks, MaxTicks]: public constructors and arithmetic check the
 * range, and the private FromValidTicks is left for values already known to fit. The time-of-day
 * accessors and Date rely on that, since their divisions and remainders assume a count that is not
 * negative.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/TimeSpan.h"

namespace Tarnwick::Skarvo {

// The numbering is part of the calculation in DayOfWeek(): day 0 gives (0 + 1) % 7 = 1, Monday.
// Reordering the names would break it.
enum class DayOfWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point in time: 100 ns ticks since 0001-01-01 00:00:00 on the proleptic Gregorian calendar, always UTC.
// Every operation that would leave [MinValue, MaxValue] throws std::out_of_range.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    // Ticks of 1970-01-01 00:00:00, the system clock's epoch.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // A default value equals MinValue, so it cannot be told apart from a real 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Explicit, so that a plain integer does not turn into a date by accident; throws when out of
    // range.
    explicit DateTime(int64_t ticks);
    DateTime(int32_t year, int32_t month, int32_t day);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond = 0);

    // Declared here but defined below the class, because DateTime is still incomplete at this
    // point.
    static const DateTime MinValue;
    static const DateTime MaxValue;

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);

    constexpr int64_t Ticks() const { return ticks; }

    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    int32_t Hour() const { return static_cast<int32_t>(ticks / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(ticks / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(ticks / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // 0001-01-01 was a Monday.
    Skarvo::DayOfWeek DayOfWeek() const {
        return static_cast<Skarvo::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    // Midnight that starts this value's day.
    DateTime Date() const { return FromValidTicks(ticks - ticks % TimeSpan::TicksPerDay); }
    // Together with Date() this splits the value: Date() + TimeOfDay() gives the original back.
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(int64_t value) const;
    DateTime AddSeconds(int64_t value) const;
    DateTime AddMinutes(int64_t value) const;
    DateTime AddHours(int64_t value) const;
    DateTime AddDays(int64_t value) const;
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;

    // "yyyy-MM-ddTHH:mm:ss.fffffffZ", for logs and diagnostics.
    std::string ToString() const;

    friend constexpr bool operator==(DateTime, DateTime) = default;
    // Order follows the ticks, so a later time is greater.
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

    friend DateTime operator+(DateTime time, TimeSpan span) { return time.Add(span); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time.Subtract(span); }
    // Always representable: the whole range is far below the 64-bit limit.
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }
    // Add throws before the assignment, so a failed += leaves the value as it was.
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

private:
    // Skips the range test and, unlike the tick constructor, works in constant expressions, which
    // MaxValue needs. Pass just values known to fit: Date() rounds a valid count down, which
    // cannot go below zero.
    static constexpr DateTime FromValidTicks(int64_t value) {
        DateTime result;
        result.ticks = value;
        return result;
    }
    // Works out all three fields in one pass; Year, Month and Day each repeat it, so code that
    // needs several pays for each call.
    void GetDate(int32_t& year, int32_t& month, int32_t& day) const;

    int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& os, DateTime value);

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue = DateTime::FromValidTicks(DateTime::MaxTicks);

} // namespace Tarnwick::Skarvo
