#include "core/StringFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Tarnwick::Skarvo;

namespace {

struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
};

void ExpectFormats(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const FormatArg args[] = {c.arg};
        try {
            EXPECT_EQ(StringFormat::Format(c.format, args), c.expected);
        } catch (const FormatException& e) {
            ADD_FAILURE() << "FormatException: " << e.what();
        }
    }
}

void ExpectBadSpecifier(std::initializer_list<std::pair<const char*, FormatArg>> cases, const char* message) {
    for (const auto& [format, arg] : cases) {
        SCOPED_TRACE(format);
        const FormatArg args[] = {arg};
        try {
            StringFormat::Format(format, args);
            ADD_FAILURE() << "no FormatException";
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

} // namespace

TEST(StringFormatTest, CompositeItemsAlignmentAndEscapes) {
    EXPECT_EQ(StringFormat::Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(StringFormat::Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(StringFormat::Format("{{0}} is {0}", {7}), "{0} is 7");
    EXPECT_EQ(StringFormat::Format("a}}b{{c", {1}), "a}b{c");
    EXPECT_EQ(StringFormat::Format("no items", std::span<const FormatArg>()), "no items");
    ExpectFormats({
        {"[{0,5}]", 42, "[   42]"},
        {"[{0,-5}]", 42, "[42   ]"},
        {"[{0,5:D3}]", 7, "[  007]"},
        {"[{0,-8}]", "ab", "[ab      ]"},
        {"[{0,2}]", "abcd", "[abcd]"},                                           // never truncated
        {"[{0,4}]", "\xea\xb0\x80\xeb\x82\x98", "[  \xea\xb0\x80\xeb\x82\x98]"}, // two UTF-16 units wide
        {"[{0 , 3 }]", 1, "[  1]"}, // blanks around the alignment
        {"[{0:}]", 1.5, "[1.5]"},   // empty format
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0:N2}", "text", "text"}, // texts ignore the format
        {"{0}", 'x', "x"},
        {"{0}", std::string("\xed\x95\x9c"), "\xed\x95\x9c"},
    });
}

TEST(StringFormatTest, MalformedFormatsThrow) {
    const FormatArg args[] = {1};
    for (const char* format : {"{", "}", "a { b", "a } b", "{0", "{0,", "{0,}", "{0,-}", "{0,x}", "{a}",
                               "{ 0}", "{-1}", "{0:", "{0:{}", "{0 x}", "{0,5 x}", "{0}{"}) {
        SCOPED_TRACE(format);
        try {
            StringFormat::Format(format, args);
            ADD_FAILURE() << "no FormatException";
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
        }
    }
    try {
        StringFormat::Format("{0} {1}", args);
        ADD_FAILURE() << "no FormatException";
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), "Index (zero based) must be greater than or equal to zero and less than the "
                               "size of the argument list.");
    }
    EXPECT_THROW(StringFormat::Format("{0}", std::span<const FormatArg>()), FormatException);
    EXPECT_THROW(StringFormat::Format("{1000000000}", args),
                 FormatException); // index capped, then out of range
}

TEST(StringFormatTest, IntegerSpecifiers) {
    ExpectFormats({
        {"{0}", 1234, "1234"},
        {"{0}", -1234, "-1234"},
        {"{0:D}", 42, "42"},
        {"{0:D5}", 42, "00042"},
        {"{0:d3}", -7, "-007"},
        {"{0:D}", INT32_MIN, "-2147483648"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0}", UINT64_MAX, "18446744073709551615"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N}", 1234, "1,234.00"},
        {"{0:N0}", -1234, "-1,234"},
        {"{0:N0}", 999, "999"},
        {"{0:N1}", 0, "0.0"},
        {"{0:N0}", INT64_MIN, "-9,223,372,036,854,775,808"},
        {"{0:F}", 5, "5.00"},
        {"{0:F0}", 5, "5"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:X}", static_cast<int8_t>(-1), "FF"},
        {"{0:X}", static_cast<int16_t>(-2), "FFFE"},
        {"{0:X2}", static_cast<uint8_t>(10), "0A"},
        {"{0:P}", 1, "100.00 %"},
        {"{0:P0}", -2, "-200 %"},
        {"{0:E}", 12345, "1.234500E+004"},
        {"{0:e2}", 12345, "1.23e+004"},
        {"{0:E0}", 15, "2E+001"},
        {"{0:G}", 12345, "12345"},
        {"{0:G3}", 12345, "1.23E+04"},
        {"{0:G5}", 12345, "12345"},
        {"{0:C}", 1234, "\u00a41,234.00"},
        {"{0:C0}", -5, "(\u00a45)"},
        {"{0:D12}", 1, "000000000001"}, // two-digit precision
    });
    ExpectBadSpecifier({{"{0:Z}", 1}, {"{0:R}", 1}, {"{0:K2}", 1}}, "Format specifier was invalid.");
}

TEST(StringFormatTest, DoubleSpecifiers) {
    ExpectFormats({
        {"{0}", 1.5, "1.5"},
        {"{0}", 0.1 + 0.2, "0.3"}, // fifteen significant digits
        {"{0}", 1.0 / 3, "0.333333333333333"},
        {"{0}", 1e14, "100000000000000"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", -0.0, "0"},
        {"{0}", 123456789.123, "123456789.123"},
        {"{0}", -2.5e-10, "-2.5E-10"},
        {"{0:R}", 0.1 + 0.2, "0.30000000000000004"},
        {"{0:R}", 1e15, "1E+15"},
        {"{0:G17}", 0.1, "0.10000000000000001"},
        {"{0:G4}", 1234.5678, "1235"},
        {"{0:G2}", 1234.5, "1.2E+03"},
        {"{0:g2}", 1234.5, "1.2e+03"},
        {"{0:F}", 2.0, "2.00"},
        {"{0:F2}", 1.005, "1.01"}, // rounds the fifteen-digit value, half away from zero
        {"{0:F2}", 0.125, "0.13"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F1}", -0.04, "0.0"}, // no sign on a value that rounds to zero
        {"{0:F3}", 1e-10, "0.000"},
        {"{0:F1}", 9.96, "10.0"},
        {"{0:N2}", 1234567.891, "1,234,567.89"},
        {"{0:N1}", -999.95, "-1,000.0"},
        {"{0:E}", 0.0, "0.000000E+000"},
        {"{0:E2}", -1234.5, "-1.23E+003"},
        {"{0:e3}", 0.00012345, "1.235e-004"},
        {"{0:P1}", 0.1234, "12.3 %"},
        {"{0:P}", -0.5, "-50.00 %"},
        {"{0:P0}", 0.005, "1 %"},
        {"{0}", std::nan(""), "NaN"},
        {"{0:F2}", std::numeric_limits<double>::infinity(), "Infinity"},
        {"{0:N0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
    });
    ExpectBadSpecifier({{"{0:D}", 1.5}, {"{0:X}", 1.5}, {"{0:Q}", 1.5}}, "Format specifier was invalid.");
}

TEST(StringFormatTest, SingleSpecifiers) {
    ExpectFormats({
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3, "0.3333333"}, // seven significant digits
        {"{0}", 16777216.0f, "1.677722E+07"},
        {"{0}", 1234567.0f, "1234567"},
        {"{0:R}", 1.0f / 3, "0.33333334"},
        {"{0:F2}", 2.675f, "2.68"},
        {"{0:N1}", 1234.56f, "1,234.6"},
        {"{0:P0}", 0.5f, "50 %"},
    });
}

TEST(StringFormatTest, CustomNumericPatterns) {
    ExpectFormats({
        {"{0:00}", 5, "05"},
        {"{0:00}", 123, "123"},
        {"{0:00}:{0:00}", 7, "07:07"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0}", 0, "0"},
        {"{0:#,##0}", -1234, "-1,234"},
        {"{0:#}", 0, ""},
        {"{0:0000,000}", 12, "0,000,012"},
        {"{0:0.#}", 1.25, "1.3"},
        {"{0:0.#}", 1.0, "1"},
        {"{0:0.00}", 1.5, "1.50"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:00.00}", -1.5, "-01.50"},
        {"{0:#,##0.00}", -1234567.891, "-1,234,567.89"},
        {"{0:0%}", 0.25, "25%"},
        {"{0:0\u2030}", 0.025, "25\u2030"},
        {"{0:#,0,}", 1234567, "1,235"}, // a comma before the point divides by a thousand
        {"{0:0,,}", 2'500'000, "3"},
        {"{0:0.00;(0.00);zero}", -1.5, "(1.50)"},
        {"{0:0.00;(0.00);zero}", 0, "zero"},
        {"{0:0.00;(0.00);zero}", 1.5, "1.50"},
        {"{0:0.0;;zero}", -0.04, "zero"}, // rounds to zero: the zero section
        {"{0:0;}", -3, "-3"},             // empty negative section: the first one with a sign
        {"{0:'#'0}", 5, "#5"},
        {"{0:\\#0}", 5, "#5"},
        {"{0:0 \"pts\"}", 12, "12 pts"},
        {"{0:0.00E+00}", 1234.5, "1.23E+03"},
        {"{0:0.0e0}", 0.00012, "1.2e-4"},
        {"{0:0E-00}", 1500, "2E03"},
        {"{0:x0}", 30, "1e"}, // a letter and a digit is always a standard specifier
        {"{0:+0;-0;0}", 4, "+4"},
        {"{0:X123}", 1, "X123"}, // three digits make it custom: literals only, the value is not shown
    });
}

TEST(StringFormatTest, DateTimeStandardAndCustom) {
    const DateTime t = DateTime(2017, 1, 8, 14, 5, 9, 123); // a Sunday
    const DateTime whole(2017, 1, 8, 14, 5, 9);
    ExpectFormats({
        {"{0}", t, "01/08/2017 14:05:09"},
        {"{0:G}", t, "01/08/2017 14:05:09"},
        {"{0:d}", t, "01/08/2017"},
        {"{0:D}", t, "Sunday, 08 January 2017"},
        {"{0:f}", t, "Sunday, 08 January 2017 14:05"},
        {"{0:F}", t, "Sunday, 08 January 2017 14:05:09"},
        {"{0:g}", t, "01/08/2017 14:05"},
        {"{0:t}", t, "14:05"},
        {"{0:T}", t, "14:05:09"},
        {"{0:s}", t, "2017-01-08T14:05:09"},
        {"{0:o}", t, "2017-01-08T14:05:09.1230000Z"},
        {"{0:u}", t, "2017-01-08 14:05:09Z"},
        {"{0:r}", t, "Sun, 08 Jan 2017 14:05:09 GMT"},
        {"{0:m}", t, "January 08"},
        {"{0:y}", t, "2017 January"},
        {"{0:yyyy-MM-dd HH:mm:ss}", t, "2017-01-08 14:05:09"},
        {"{0:h:mm tt}", t, "2:05 PM"},
        {"{0:hh t}", DateTime(2017, 1, 8), "12 A"},
        {"{0:%d}", t, "8"},
        {"{0:d/M/yy}", t, "8/1/17"},
        {"{0:ss.fff}", t, "09.123"},
        {"{0:ss.FFFF}", t, "09.123"},
        {"{0:HH:mm:ss.FFF}", whole, "14:05:09"}, // an empty F part drops its point
        {"{0:ddd MMM}", t, "Sun Jan"},
        {"{0:dddd MMMM}", t, "Sunday January"},
        {"{0:'Day' d}", t, "Day 8"},
        {"{0:yyyyy}", t, "02017"},
        {"{0:\\y yyy}", t, "y 2017"},
        {"{0:zzz K}", t, "+00:00 Z"},
    });
    for (const char* format : {"{0:q}", "{0:'abc}", "{0:ffffffff}", "{0:%}", "{0:%%}", "{0:HH\\}"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW(StringFormat::Format(format, t), FormatException);
    }
}

TEST(StringFormatTest, TimeSpanStandardAndCustom) {
    const TimeSpan span(1, 2, 3, 4, 500);
    const TimeSpan short_(0, 5, 7);
    ExpectFormats({
        {"{0}", span, "1.02:03:04.5000000"},
        {"{0:c}", span, "1.02:03:04.5000000"},
        {"{0:g}", span, "1:2:03:04.5"},
        {"{0:G}", span, "1:02:03:04.5000000"},
        {"{0:g}", short_, "0:05:07"},
        {"{0:G}", short_, "0:00:05:07.0000000"},
        {"{0:g}", TimeSpan::FromSeconds(-30), "-0:00:30"},
        {"{0:c}", TimeSpan::FromSeconds(-30), "-00:00:30"},
        {"{0:mm\\:ss}", short_, "05:07"},
        {"{0:hh\\:mm\\:ss}", short_, "00:05:07"},
        {"{0:%m}", short_, "5"},
        {"{0:'T-'mm}", short_, "T-05"},
        {"{0:dd\\.hh}", span, "01.02"},
        {"{0:ss\\.ff}", span, "04.50"},
        {"{0:ss\\.FF}", short_, "07."},
    });
    for (const char* format : {"{0:mm:ss}", "{0:x}", "{0:hhh}", "{0:'open}"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW(StringFormat::Format(format, span), FormatException);
    }
}

TEST(StringFormatTest, ArgumentListForms) {
    const std::vector<FormatArg> list = {1, "two", 3.5};
    EXPECT_EQ(StringFormat::Format("{0} {1} {2}", list), "1 two 3.5");
    EXPECT_EQ(StringFormat::Format("{0}", {uint16_t{65535}}), "65535");
    EXPECT_EQ(FormatArg(12).ToString("D4"), "0012");
    std::string temporary = "kept";
    const FormatArg copied(temporary);
    temporary = "changed";
    EXPECT_EQ(copied.ToString(), "kept");
}
