/*
 * Builds, combines and prints tick durations, with every operation that could leave the 64-bit
 * range checked. The constructors and From functions turn units into ticks through CheckedMul, and
 * sums go through CheckedAdd, so an overflow throws before a span is made. Printing takes the
 * opposite path, splitting the tick count back into days, hours, minutes, seconds and a fraction.
 */
#include "core/TimeSpan.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Tarnwick::Skarvo {

namespace {

const char* const kOverflow = "TimeSpan overflowed because the duration is too long.";

int64_t CheckedMul(int64_t value, int64_t factor) {
    int64_t result = 0;
    if (__builtin_mul_overflow(value, factor, &result)) throw std::overflow_error(kOverflow);
    return result;
}

int64_t CheckedAdd(int64_t a, int64_t b) {
    int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) throw std::overflow_error(kOverflow);
    return result;
}

} // namespace

TimeSpan::TimeSpan(int64_t hours, int64_t minutes, int64_t seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

// Each product and each running sum is checked in turn, from days down to milliseconds. Parts need
// not be normalized and may be negative: 0 days, 1 hour and 90 minutes give 36,000,000,000 +
// 54,000,000,000 = 90,000,000,000 ticks, or 2.5 hours.
TimeSpan::TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
    int64_t total = CheckedMul(days, TicksPerDay);
    total = CheckedAdd(total, CheckedMul(hours, TicksPerHour));
    total = CheckedAdd(total, CheckedMul(minutes, TicksPerMinute));
    total = CheckedAdd(total, CheckedMul(seconds, TicksPerSecond));
    total = CheckedAdd(total, CheckedMul(milliseconds, TicksPerMillisecond));
    ticks = total;
}

TimeSpan TimeSpan::FromMilliseconds(int64_t value) {
    return TimeSpan(CheckedMul(value, TicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(int64_t value) {
    return TimeSpan(CheckedMul(value, TicksPerSecond));
}
TimeSpan TimeSpan::FromMinutes(int64_t value) {
    return TimeSpan(CheckedMul(value, TicksPerMinute));
}
TimeSpan TimeSpan::FromHours(int64_t value) {
    return TimeSpan(CheckedMul(value, TicksPerHour));
}
TimeSpan TimeSpan::FromDays(int64_t value) {
    return TimeSpan(CheckedMul(value, TicksPerDay));
}

TimeSpan TimeSpan::Duration() const {
    return ticks < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    // The 64-bit minimum has no positive counterpart, so it is refused before the minus sign could
    // overflow. Duration relies on this check too.
    if (ticks == INT64_MIN)
        throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(CheckedAdd(a.ticks, b.ticks));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t result = 0;
    // Subtracts directly instead of adding -b, because b may be MinValue, which cannot be negated
    // although the difference may fit: -1 tick minus MinValue is exactly MaxValue.
    if (__builtin_sub_overflow(a.ticks, b.ticks, &result)) throw std::overflow_error(kOverflow);
    return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that MinValue prints without overflow.
    const bool negative = ticks < 0;
    // For MinValue the unsigned subtraction gives 2^63, which a signed value could not hold.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t rest = magnitude % TicksPerDay;
    const auto hours = static_cast<unsigned>(rest / TicksPerHour);
    const auto minutes = static_cast<unsigned>(rest / TicksPerMinute % 60);
    const auto seconds = static_cast<unsigned>(rest / TicksPerSecond % 60);
    // Ticks left within the second, printed as seven digits: -15,000,000 ticks leave 5,000,000 and
    // print as "-00:00:01.5000000".
    const auto fraction = static_cast<unsigned>(rest % TicksPerSecond);

    char buffer[64];
    int length = 0;
    if (days != 0) {
        length = std::snprintf(buffer, sizeof buffer, "%s%llu.%02u:%02u:%02u", negative ? "-" : "",
                               static_cast<unsigned long long>(days), hours, minutes, seconds);
    } else {
        length = std::snprintf(buffer, sizeof buffer, "%s%02u:%02u:%02u", negative ? "-" : "", hours, minutes,
                               seconds);
    }
    // The text is copied out here, so the buffer can be reused for the fraction.
    std::string text(buffer, static_cast<size_t>(length));
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
        text += buffer;
    }
    return text;
}

std::ostream& operator<<(std::ostream& os, TimeSpan value) {
    return os << value.ToString();
}

} // namespace Tarnwick::Skarvo
