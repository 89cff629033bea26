/*
 * Checks the helpers that keep log output bounded: LogQuote shortens and escapes text, LogThrottle
 * limits how many lines pass per time window, and JsonNesting measures bracket depth up to a
 * limit.
 */
#include "core/LogText.h"

#include <gtest/gtest.h>

#include "core/JsonNesting.h"

namespace Tarnwick::Skarvo {
namespace {

using namespace std::chrono_literals;

TEST(LogQuoteTest, KeepsALineShortAndOnOneLine) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string quoted;
    };
    // The limit covers the kept bytes only; the dots and the full size come on top. A backslash is
    // escaped too, so a literal \x0A in the text cannot be mistaken for an escaped line break.
    const Case cases[] = {
        {"World/UpdateArea", 120, "World/UpdateArea"},
        {std::string(1 << 20, 'N'), 4, "NNNN... (1048576 bytes)"},
        {"a\nb\r\x01\\", 120, "a\\x0Ab\\x0D\\x01\\x5C"},
        {"\xff\xfe", 120, "\\xFF\\xFE"},
        // Cut on a character boundary: the two-byte "é" does not fit after "ab" in 3 bytes.
        {"ab\xc3\xa9", 3, "ab... (4 bytes)"},
        {"ab\xc3\xa9", 4, "ab\xc3\xa9"},
        {"", 10, ""},
    };
    for (const auto& [text, limit, quoted] : cases)
        EXPECT_EQ(LogQuote(text, limit), quoted) << text.substr(0, 20);
}

TEST(LogThrottleTest, LetsABurstThroughPerWindowAndCountsWhatItHeldBack) {
    // The throttle reads this variable through the lambda, so the test moves time by hand instead
    // of sleeping.
    auto now = std::chrono::steady_clock::time_point{};
    LogThrottle throttle(3, 1000ms, [&] { return now; });
    // A pass carries the number of lines held back before it, so 0 still means "write"; only an
    // empty optional means "hold".
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(throttle.Pass(), std::optional<std::size_t>(0));
    for (int i = 0; i < 1000; ++i)
        EXPECT_FALSE(throttle.Pass());
    // This refused call is counted as well, which turns 1000 into 1001.
    now += 999ms;
    EXPECT_FALSE(throttle.Pass());
    now += 1ms;
    EXPECT_EQ(throttle.Pass(), std::optional<std::size_t>(1001)) << "the next window says how many were held";
    EXPECT_EQ(throttle.Pass(), std::optional<std::size_t>(0));
    EXPECT_EQ(LogThrottle::Held(1001), " (1001 more held back)");
    EXPECT_EQ(LogThrottle::Held(0), "");
}

TEST(JsonNestingTest, CountsArraysAndObjectsOutsideTexts) {
    struct Case {
        std::string text;
        std::size_t depth;
    };
    // Brackets inside strings do not count, even after an escaped quote, and unmatched closing
    // ones do not push the depth below 0. With a limit of 32 the count stops at 33, however long
    // the text is.
    const Case cases[] = {
        {"5", 0},      {R"({"a":[1,{"b":2}]})", 3},     {R"({"a":"[[[[{{{{"})", 1}, {R"({"a":"\"[[[["})", 1},
        {"]]]][[", 2}, {std::string(1000000, '['), 33},
    };
    for (const auto& [text, depth] : cases)
        EXPECT_EQ(JsonNesting(text, 32), depth) << text.substr(0, 20);
    EXPECT_TRUE(JsonNestingWithin(std::string(32, '[') + std::string(32, ']'), 32));
    EXPECT_FALSE(JsonNestingWithin(std::string(33, '{'), 32));
}

} // namespace
} // namespace Tarnwick::Skarvo
