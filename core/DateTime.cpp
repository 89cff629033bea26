/*
 * Implements calendar conversion, checked arithmetic and text output on top of a single tick
 * count. Field constructors validate their input and go through DaysFromCivil; GetDate runs the
 * same calculation backwards for Year, Month, Day, DayOfYear and ToString. The Add methods meet in
 * AddChecked, which is where overflow and range are tested, so a result outside the range throws
 * instead of wrapping.
 */
#include "core/DateTime.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Tarnwick::Skarvo {

namespace {

const char* const kAddRange = "The added or subtracted value results in an un-representable DateTime.";

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t year, int32_t month, int32_t day) {
    // January and February count as months of the previous year, which puts the leap day last in a
    // year starting on 1 March.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<int64_t>(year - era * 400);
    // (153 * m + 2) / 5 is the number of days before month m, counted from March as 0: April gives
    // 31, May 61. For 0001-01-01 the year becomes 0 and the day 306, and the offsets below bring
    // that to 0.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719,468 shifts the era origin (0000-03-01) to 1970-01-01; 719,162 days lie from 0001-01-01 to
    // 1970-01-01.
    return era * 146097 + dayOfEra - 719468 + 719162;
}

// Scales `value` to ticks and adds it. Both steps are tested for 64-bit overflow before the
// calendar range, since a wrapped result could land inside the range by chance.
DateTime AddChecked(int64_t ticks, int64_t value, int64_t scale) {
    int64_t delta = 0;
    int64_t result = 0;
    if (__builtin_mul_overflow(value, scale, &delta) || __builtin_add_overflow(ticks, delta, &result) ||
        result < DateTime::MinTicks || result > DateTime::MaxTicks) {
        throw std::out_of_range(kAddRange);
    }
    return DateTime(result);
}

} // namespace

DateTime::DateTime(int64_t ticks) : ticks(ticks) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day) : DateTime(year, month, day, 0, 0, 0, 0) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond) {
    // The order matters: the month is tested before DaysInMonth is called, as that throws its own
    // message for a bad month. 2023-02-29 fails here because the month has 28 days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    if (millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("Valid values are between 0 and 999, inclusive.");
    }
    // No range test is needed after this: the largest accepted fields give 9999-12-31
    // 23:59:59.999, which is below MaxTicks.
    ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
            millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int32_t year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

void DateTime::GetDate(int32_t& year, int32_t& month, int32_t& day) const {
    // Inverse of DaysFromCivil, counting from 0000-03-01 so that leap days fall at the end of a year.
    const int64_t z = ticks / TimeSpan::TicksPerDay - 719162 + 719468;
    const int64_t era = z / 146097; // z is never negative for a valid date-time
    const int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365: one per 1460 days, given back per 36524, and
    // one more on the last day of the 400-year era. For day 146096 this is 145999 / 365 = 399;
    // without the last term it would be 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month index counted from March. Day 306 gives 1532 / 153 = 10, which maps to January, and
    // the next line makes it day 1.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int32_t>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    // Needs `month` already set: January and February belong to the following civil year, undoing
    // the shift in DaysFromCivil.
    year = static_cast<int32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

int32_t DateTime::Year() const {
    int32_t year = 0, month = 0, day = 0;
    GetDate(year, month, day);
    return year;
}

int32_t DateTime::Month() const {
    int32_t year = 0, month = 0, day = 0;
    GetDate(year, month, day);
    return month;
}

int32_t DateTime::Day() const {
    int32_t year = 0, month = 0, day = 0;
    GetDate(year, month, day);
    return day;
}

int32_t DateTime::DayOfYear() const {
    int32_t year = 0, month = 0, day = 0;
    GetDate(year, month, day);
    // Whole days since 1 January of the same year, plus one, so 1 February is 32.
    return static_cast<int32_t>(ticks / TimeSpan::TicksPerDay - DaysFromCivil(year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(int64_t value) const {
    return AddChecked(ticks, value, 1);
}
// Like the units below, takes whole numbers and accepts negative ones; AddDays(-1) on MinValue
// throws.
DateTime DateTime::AddMilliseconds(int64_t value) const {
    return AddChecked(ticks, value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(int64_t value) const {
    return AddChecked(ticks, value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(int64_t value) const {
    return AddChecked(ticks, value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(int64_t value) const {
    return AddChecked(ticks, value, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(int64_t value) const {
    return AddChecked(ticks, value, TimeSpan::TicksPerDay);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow before AddTicks could
    // test anything.
    if (value.Ticks() == INT64_MIN) throw std::out_of_range(kAddRange);
    return AddTicks(-value.Ticks());
}

std::string DateTime::ToString() const {
    int32_t year = 0, month = 0, day = 0;
    GetDate(year, month, day);
    char buffer[40];
    // The fraction is the ticks within the second, padded to seven digits: half a second prints as
    // 5000000. The text is 28 characters long, well within the buffer.
    const int length =
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07dZ", year, month, day, Hour(),
                      Minute(), Second(), static_cast<int>(ticks % TimeSpan::TicksPerSecond));
    return std::string(buffer, static_cast<size_t>(length));
}

std::ostream& operator<<(std::ostream& os, DateTime value) {
    return os << value.ToString();
}

} // namespace Tarnwick::Skarvo
