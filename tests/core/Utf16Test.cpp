/*
 * Sends UTF-8 byte strings through the UTF-16 conversion and back. A table pairs inputs, malformed
 * ones included, with the code units expected; the second test checks that text and unpaired
 * surrogates survive both directions.
 */
#include "core/Utf16.h"

#include <gtest/gtest.h>

using namespace Tarnwick::Skarvo;

TEST(Utf16Test, DecodesToCodeUnits) {
    struct Case {
        const char* utf8;
        std::u16string units;
    };
    const Case cases[] = {
        {"A", u"A"},
        {"\xc3\xa9", u"\u00e9"},
        {"\xea\xb0\x80", u"\uac00"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"}, // surrogate pair
        {"\xf4\x8f\xbf\xbf", u"\U0010FFFF"},
        {"\xff", u"\uFFFD"},
        {"\xe2\x82", u"\uFFFD"}, // truncated sequence: one replacement
        {"\xe2\x82"
         "A",
         u"\uFFFD"
         "A"},
        {"\xc0\xaf", u"\uFFFD\uFFFD"}, // overlong lead
        {"\xe0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\x80", u"\uFFFD"},                               // stray continuation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf16::FromUtf8(c.utf8), c.units);
        // Length has to count code units, not characters: U+1F600 counts as 2.
        EXPECT_EQ(Utf16::Length(c.utf8), c.units.size());
    }
    // Encoded lone surrogates are kept as such, so checks can refuse them.
    EXPECT_EQ(Utf16::FromUtf8("\xed\xa0\x80"), std::u16string(1, char16_t(0xD800)));
}

TEST(Utf16Test, RoundTrips) {
    // The last entry is U+DC00, a low surrogate encoded on its own.
    for (const char* text : {"", "plain", "\xea\xb0\x80\xeb\x82\x98", "\xf0\x9f\x98\x80!", "\xed\xb0\x80"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), text);
    }
    // The high surrogate stands last, with no partner to pair with, and still has to come back
    // unchanged.
    const std::u16string lone = std::u16string(u"a") + char16_t(0xDBFF);
    EXPECT_EQ(Utf16::FromUtf8(Utf16::ToUtf8(lone)), lone);
}
