#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace Tarnwick::Skarvo {

// A signed duration in 100 ns ticks. Construction and arithmetic are in whole integers; a result that
// leaves the 64-bit range throws std::overflow_error rather than wrapping.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerCentisecond = 100'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    // Throws std::overflow_error when the total does not fit.
    TimeSpan(int64_t hours, int64_t minutes, int64_t seconds);
    TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds = 0);

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    static constexpr TimeSpan FromTicks(int64_t value) { return TimeSpan(value); }
    static TimeSpan FromMilliseconds(int64_t value);
    static TimeSpan FromSeconds(int64_t value);
    static TimeSpan FromMinutes(int64_t value);
    static TimeSpan FromHours(int64_t value);
    static TimeSpan FromDays(int64_t value);

    constexpr int64_t Ticks() const { return ticks; }
    // Components, truncated toward zero and carrying the sign of the whole span.
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>(ticks / TicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const {
        return static_cast<int32_t>(ticks / TicksPerMillisecond % 1000);
    }

    // Totals in double precision, for display and progress only.
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // Absolute value; throws std::overflow_error for MinValue.
    TimeSpan Duration() const;
    TimeSpan Negate() const;

    // "[-][d.]hh:mm:ss[.fffffff]", the constant form of the platform.
    std::string ToString() const;

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& os, TimeSpan value);

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

} // namespace Tarnwick::Skarvo
