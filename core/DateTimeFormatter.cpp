/*
 * Turns date-times and durations into text by walking a pattern from left to right and appending
 * each token's output to the caller's string. The two public methods first settle empty and
 * one-letter patterns, and hand the rest to a custom formatter, one for date-times and one for
 * durations. Both custom formatters share the helpers for padding, run lengths, quoted literals
 * and fractions, and no state is kept between calls. Output is appended as the walk goes, so when
 * a bad pattern throws, the string may already hold the text of the tokens before it.
 */
#include "core/DateTimeFormatter.h"

#include <cstdint>

#include "core/FormatException.h"

namespace Tarnwick::Skarvo {

namespace {

// Indexed by the numeric value of DayOfWeek(), so Sunday must stay first. The short names are the
// first three letters of these entries, as in "Wed" from "Wednesday".
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

// The noreturn mark lets value-returning helpers such as AppendQuoted end in this call without a
// return statement.
[[noreturn]] void BadFormat() {
    throw FormatException(FormatException::BadFormat);
}

// The width is a minimum: 5 at width 2 gives "05", while 2024 at width 3 stays "2024". Values must
// not be negative, since the zeros would land in front of the minus sign.
void AppendPadded(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// Number of repeats of format[at] starting at `at`.
int TokenLength(std::string_view format, size_t at) {
    // For an index inside the pattern the result is at least 1, which keeps the callers' loops
    // moving forward.
    size_t end = at;
    while (end < format.size() && format[end] == format[at])
        ++end;
    return static_cast<int>(end - at);
}

// Appends the text of a quoted literal starting at the opening quote; returns the characters consumed.
size_t AppendQuoted(std::string& out, std::string_view format, size_t at) {
    const char quote = format[at];
    size_t i = at + 1;
    while (i < format.size()) {
        const char c = format[i++];
        // The count includes both quotes, so 'T' consumes 3 characters and appends one. The other
        // kind of quote is plain text inside the literal.
        if (c == quote) return i - at;
        if (c == '\\') {
            if (i >= format.size()) BadFormat();
            out += format[i++];
        } else {
            out += c;
        }
    }
    BadFormat(); // no closing quote
}

// The views point at string literals, so they stay valid after the return. A letter that is only a
// custom token, such as 'h', throws here; "%h" is two characters long and so goes to the custom
// formatter instead.
std::string_view ExpandStandardDate(char letter) {
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
    case 'r':
    case 'R':
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        BadFormat();
    }
}

void AppendFraction(std::string& out, int64_t fractionTicks, int length, bool trim) {
    if (length > 7) BadFormat();
    // Digits are cut, not rounded: 1239999 ticks at length 3 are divided by ten four times and
    // give "123". Padding then restores leading zeros, so 50000 ticks at length 3 give "005".
    int64_t value = fractionTicks;
    for (int i = length; i < 7; ++i)
        value /= 10;
    std::string digits;
    AppendPadded(digits, value, length);
    if (trim) {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        // An empty "F" part also drops the decimal point in front of it.
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

void FormatCustomDate(std::string& out, DateTime value, std::string_view format) {
    const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Tokens that don't measure a run, such as 'K' and plain literals, keep this length of 1,
        // so "KK" writes "ZZ".
        int length = 1;
        switch (c) {
        case 'g':
            length = TokenLength(format, i);
            out += "A.D.";
            break;
        case 'h': {
            length = TokenLength(format, i);
            // Twelve-hour clock: hours 0 and 12 both show as 12, and 13 shows as 1.
            const int hour = value.Hour() % 12;
            AppendPadded(out, hour == 0 ? 12 : hour, length <= 1 ? 1 : 2);
            break;
        }
        case 'H':
            length = TokenLength(format, i);
            AppendPadded(out, value.Hour(), length <= 1 ? 1 : 2);
            break;
        case 'm':
            length = TokenLength(format, i);
            AppendPadded(out, value.Minute(), length <= 1 ? 1 : 2);
            break;
        case 's':
            length = TokenLength(format, i);
            AppendPadded(out, value.Second(), length <= 1 ? 1 : 2);
            break;
        case 'f':
        case 'F':
            length = TokenLength(format, i);
            AppendFraction(out, fraction, length, c == 'F');
            break;
        case 't':
            length = TokenLength(format, i);
            out += length == 1 ? (value.Hour() < 12 ? "A" : "P") : (value.Hour() < 12 ? "AM" : "PM");
            break;
        case 'd':
            length = TokenLength(format, i);
            if (length <= 2) {
                AppendPadded(out, value.Day(), length);
            } else {
                const std::string_view name = kDayNames[static_cast<int>(value.DayOfWeek())];
                out += length == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'M':
            length = TokenLength(format, i);
            if (length <= 2) {
                AppendPadded(out, value.Month(), length);
            } else {
                const std::string_view name = kMonthNames[value.Month() - 1];
                out += length == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'y':
            length = TokenLength(format, i);
            if (length <= 2) {
                // For 2005, "y" gives "5" and "yy" gives "05". Longer runs pad the full year, so
                // "yyyyy" gives "02005".
                AppendPadded(out, value.Year() % 100, length);
            } else {
                AppendPadded(out, value.Year(), length);
            }
            break;
        case 'z':
            length = TokenLength(format, i);
            out += length == 1 ? "+0" : length == 2 ? "+00" : "+00:00";
            break;
        case 'K':
            out += 'Z';
            break;
        case ':':
        case '/':
            out += c;
            break;
        case '\'':
        case '"':
            length = static_cast<int>(AppendQuoted(out, format, i));
            break;
        case '%':
            // "%x" is the single custom token x; "%%" and a trailing "%" are errors.
            if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
            // Passing a one-character slice keeps a following repeat out of the token: on day 5,
            // "%dd" writes "5" twice. The slice can't be '%', so the recursion goes one level
            // deep. A quote or backslash after '%' throws, because nothing follows it in the
            // slice.
            FormatCustomDate(out, value, format.substr(i + 1, 1));
            length = 2;
            break;
        case '\\':
            if (i + 1 >= format.size()) BadFormat();
            out += format[i + 1];
            length = 2;
            break;
        default:
            out += c;
            break;
        }
        i += static_cast<size_t>(length);
    }
}

void FormatCustomDuration(std::string& out, TimeSpan value, std::string_view format) {
    // Negating in unsigned arithmetic gives INT64_MIN a magnitude too. Custom patterns write no
    // sign: minus 90 minutes with "hh':'mm" gives "01:30".
    const uint64_t magnitude =
        value.Ticks() < 0 ? 0 - static_cast<uint64_t>(value.Ticks()) : static_cast<uint64_t>(value.Ticks());
    const auto days = static_cast<int64_t>(magnitude / TimeSpan::TicksPerDay);
    const auto rest = static_cast<int64_t>(magnitude % TimeSpan::TicksPerDay);
    // The whole days are already out of the remainder, so hours need no modulo, while minutes and
    // seconds do: 90 minutes become 1 hour and 90 % 60 = 30 minutes.
    const int64_t hours = rest / TimeSpan::TicksPerHour;
    const int64_t minutes = rest / TimeSpan::TicksPerMinute % 60;
    const int64_t seconds = rest / TimeSpan::TicksPerSecond % 60;
    const int64_t fraction = rest % TimeSpan::TicksPerSecond;

    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Quotes, '%' and the backslash replace this run length with the number of characters they
        // consume.
        int length = TokenLength(format, i);
        switch (c) {
        case 'h':
        case 'm':
        case 's':
            if (length > 2) BadFormat();
            AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, length);
            break;
        case 'd':
            if (length > 8) BadFormat();
            AppendPadded(out, days, length);
            break;
        case 'f':
        case 'F': {
            // Unlike date-times, a duration keeps a literal decimal point in front of an empty "F" part.
            std::string digits;
            // The fraction is built in an empty string of its own, so AppendFraction finds no '.'
            // to remove.
            AppendFraction(digits, fraction, length, c == 'F');
            out += digits;
            break;
        }
        case '\'':
        case '"':
            length = static_cast<int>(AppendQuoted(out, format, i));
            break;
        case '%':
            if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
            FormatCustomDuration(out, value, format.substr(i + 1, 1));
            length = 2;
            break;
        case '\\':
            if (i + 1 >= format.size()) BadFormat();
            out += format[i + 1];
            length = 2;
            break;
        default:
            // Durations have no implicit literals: separators must be quoted or escaped.
            BadFormat();
        }
        i += static_cast<size_t>(length);
    }
}

} // namespace

void DateTimeFormatter::AppendDate(std::string& out, DateTime value, std::string_view format) {
    // Must come before the one-letter check, which then expands the "G".
    if (format.empty()) format = "G";
    if (format.size() == 1) format = ExpandStandardDate(format[0]);
    FormatCustomDate(out, value, format);
}

void DateTimeFormatter::AppendDuration(std::string& out, TimeSpan value, std::string_view format) {
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        out += value.ToString();
        return;
    }
    if (format.size() == 1) {
        const bool general = format[0] == 'G';
        // Custom tokens standing alone, such as "h", are rejected here; "%h" reaches the custom
        // formatter.
        if (!general && format[0] != 'g') BadFormat();
        // "G": [-]d:hh:mm:ss.fffffff; "g": [-][d:]h:mm:ss[.FFFFFFF].
        if (value.Ticks() < 0) out += '-';
        // INT64_MIN has no positive counterpart in 64 signed bits, so MaxValue stands in for it.
        // The fraction below is taken from the raw ticks instead.
        const TimeSpan magnitude = value.Ticks() == INT64_MIN ? TimeSpan::MaxValue : value.Duration();
        const int64_t fraction = (value.Ticks() < 0 ? 0 - static_cast<uint64_t>(value.Ticks())
                                                    : static_cast<uint64_t>(value.Ticks())) %
                                 TimeSpan::TicksPerSecond;
        // One hour, two minutes and three seconds give "1:02:03" with "g" and "0:01:02:03.0000000"
        // with "G".
        if (general || magnitude.Days() != 0) {
            AppendPadded(out, magnitude.Days(), 1);
            out += ':';
        }
        AppendPadded(out, magnitude.Hours(), general ? 2 : 1);
        out += ':';
        AppendPadded(out, magnitude.Minutes(), 2);
        out += ':';
        AppendPadded(out, magnitude.Seconds(), 2);
        if (general || fraction != 0) {
            out += '.';
            // Trimming happens only for "g", which gets here only with a nonzero fraction, so at
            // least one digit remains and the '.' just written is kept.
            AppendFraction(out, fraction, 7, !general);
        }
        return;
    }
    FormatCustomDuration(out, value, format);
}

} // namespace Tarnwick::Skarvo
