/*
 * Exercises text helpers that measure strings in legacy bytes and refuse characters a name, a
 * world name or general text may not hold. Narrow strings are given as UTF-8, and a few char16_t
 * inputs reach the helpers directly. Checks that should throw run through one shared helper that
 * turns the exception into its code, so a whole table of inputs can be compared by code alone.
 */
#include "core/StringHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/SkarvoException.h"

using namespace Tarnwick::Skarvo;

namespace {

// "abc" followed by two Hangul syllables.
const std::string kMixed = "abc\xea\xb0\x80\xeb\x82\x98";

// Unknown stands for "no SkarvoException was thrown", which lets accepted inputs share a table
// with refused ones. Exceptions of other types pass through and fail the test.
template <class Check> ExceptionCode CodeOf(Check&& check) {
    try {
        check();
    } catch (const SkarvoException& ex) {
        return ex.Code();
    }
    return ExceptionCode::Unknown;
}

} // namespace

TEST(StringHelperTest, LegacyByteCount) {
    // Three ASCII letters at one byte each plus two syllables at two each: 3 + 2 * 2 = 7.
    EXPECT_EQ(StringHelper::GetLegacyByteCount(kMixed), 7);
    EXPECT_EQ(StringHelper::GetLegacyByteCount(""), 0);
    EXPECT_EQ(StringHelper::GetLegacyByteCount("\x7f"), 1);
    EXPECT_EQ(StringHelper::GetLegacyByteCount("\xc2\x80"), 2);         // U+0080
    EXPECT_EQ(StringHelper::GetLegacyByteCount("\xf0\x9f\x98\x80"), 4); // two surrogate units
    EXPECT_EQ(StringHelper::GetLegacyByteCount("a\xff"), 3);            // invalid byte: U+FFFD
    EXPECT_EQ(StringHelper::GetLegacyByteCount(u"ab\xAC00"), 4);

    int32_t index = -1;
    // The index is how many characters fit within the limit, and the result tells whether the text
    // had to be cut. With 5 bytes, "abc" (3) and one syllable (2) fit, giving 4; with 4 bytes the
    // syllable would be split, so the index falls back to 3.
    EXPECT_TRUE(StringHelper::GetLimitCountByLegacyByteCount(kMixed, 5, index));
    EXPECT_EQ(index, 4);
    EXPECT_TRUE(StringHelper::GetLimitCountByLegacyByteCount(kMixed, 4, index));
    EXPECT_EQ(index, 3);
    // All 7 bytes fit, so nothing is cut and the index is the full length of 5 characters.
    EXPECT_FALSE(StringHelper::GetLimitCountByLegacyByteCount(kMixed, 7, index));
    EXPECT_EQ(index, 5);
    EXPECT_TRUE(StringHelper::GetLimitCountByLegacyByteCount(kMixed, 0, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(StringHelper::GetLimitCountByLegacyByteCount("", 0, index));
    EXPECT_EQ(index, 0);

    EXPECT_NO_THROW(StringHelper::CheckLegacyByteCount(kMixed, 7));
    EXPECT_EQ(CodeOf([] { StringHelper::CheckLegacyByteCount(kMixed, 6); }),
              ExceptionCode::GeneralStringLength);
}

TEST(StringHelperTest, NameCharacters) {
    for (const char* bad : {"a b", "a@b", "[a", "a]", "a\tb", "\xe3\x80\x80", // ideographic space
                            "\xc2\xa0",                                       // no-break space
                            "\xed\xa0\x80",                                   // half of a surrogate pair
                            "\xf0\x9f\x98\x80",                               // a pair is refused as well
                            "a\x01", "\xc2\x85"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(CodeOf([bad] { StringHelper::CheckName(bad); }), ExceptionCode::GeneralStringInvalidChar);
    }
    for (const char* good : {"Lord42", "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4", "\xd0\x98\xd0\xbc\xd1\x8f",
                             "\xe5\x90\x8d\xe5\x89\x8d", "\xc3\x9cml\xc3\xa4ut", "a-b_c.d", ""}) {
        SCOPED_TRACE(good);
        EXPECT_NO_THROW(StringHelper::CheckName(good));
    }
    // A char16_t string delivers the lone low surrogate as it is, without passing through UTF-8.
    EXPECT_EQ(CodeOf([] { StringHelper::CheckName(std::u16string(u"ab") + char16_t(0xDC00)); }),
              ExceptionCode::GeneralStringInvalidChar);
    EXPECT_FALSE(StringHelper::IsValidateNameCarachter(u'\u2028'));
    EXPECT_TRUE(StringHelper::IsValidateNameCarachter(u'#'));
    EXPECT_EQ(StringHelper::MaxLordNameCharacterCount, 12);
}

TEST(StringHelperTest, GeneralCharacters) {
    for (const char* bad :
         {"a\x01", "tab\there", "line\n", "\x7f", "\xc2\x9f", "\xed\xb0\x80", "\xf0\x9f\x98\x80"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(CodeOf([bad] { StringHelper::CheckGeneralCharacter(bad); }),
                  ExceptionCode::GeneralStringInvalidChar);
    }
    // General text accepts spaces, '@', brackets and the no-break space, which CheckName refuses.
    for (const char* good : {"Hello, world! @[x]", "\xea\xb0\x80 \xeb\x82\x98", "\xc2\xa0", "\xff"}) {
        SCOPED_TRACE(good);
        EXPECT_NO_THROW(StringHelper::CheckGeneralCharacter(good));
    }
}

// A world name counts 3 to 12 legacy bytes (a Hangul syllable counts two), letters and digits only.
TEST(StringHelperTest, WorldNameBoundsAndCharacters) {
    const std::string hangul = "\xea\xb0\x80";
    // Bounds go by legacy bytes, not characters: ten letters and a syllable make 10 + 2 = 12 and
    // pass, while eleven letters and a syllable are only 12 characters but 13 bytes. Bad
    // characters here give a different code from the one CheckName throws.
    const std::vector<std::pair<std::string, ExceptionCode>> cases = {
        {"ab", ExceptionCode::GeneralStringLength},
        {"abc", ExceptionCode::Unknown},
        {"a" + hangul, ExceptionCode::Unknown},
        {"abcdefghijkl", ExceptionCode::Unknown},
        {"abcdefghij" + hangul, ExceptionCode::Unknown},
        {"abcdefghijklm", ExceptionCode::GeneralStringLength},
        {"abcdefghijk" + hangul, ExceptionCode::GeneralStringLength},
        {"ab cd", ExceptionCode::GeneralMessageInvalidCharacter},
        {"ab\xff", ExceptionCode::GeneralMessageInvalidCharacter},
    };
    for (const auto& [text, code] : cases) {
        SCOPED_TRACE(text);
        // An ordinary reference for the lambda to capture; before C++20 a structured binding could
        // not be captured.
        const std::string& name = text;
        EXPECT_EQ(CodeOf([&name] { StringHelper::CheckWorldName(name); }), code);
    }
}
