/*
 * Checks the text rules for an alliance's name, short name and notice on three levels: whole
 * strings against a StringValidationResult, single characters by index or by code unit, and a
 * complete AllianceCreateParameter against the exception code it leads to. The first test runs a
 * table through the local Validate, which picks the helper function from a Rule. The founding test
 * runs its table through CodeOf, where ExceptionCode::Unknown is the expected value for input that
 * passes. Limits count legacy bytes, not the UTF-8 bytes of the literals, so the tables lean on
 * cases at a limit and one step past it.
 */
#include "model/alliance/AllianceHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SkarvoException.h"
#include "tests/support/ModelTesting.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::CodeOf;

namespace {

// "가" is one UTF-16 unit above 127 (2 legacy bytes); "😀" is two surrogate units (4 legacy bytes).
std::string Repeat(const std::string& piece, int count) {
    // The count is in pieces, not bytes: eight times "가" is 24 bytes of UTF-8 but 16 legacy bytes,
    // exactly the name limit. A count of zero or less gives an empty string.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Selects the helper function for a table row; a new value also needs its own case in Validate.
enum class Rule { Name, ShortName, Notice };

// One row of the table; `what` is printed when the row fails, since the text itself may hold
// unprintable characters.
struct Case {
    const char* what;
    Rule rule;
    std::string text;
    StringValidationResult expected;
};

// Lets one table cover three functions of the same shape.
StringValidationResult Validate(Rule rule, const std::string& text) {
    switch (rule) {
    case Rule::Name:
        return AllianceHelper::ValidateName(text);
    case Rule::ShortName:
        return AllianceHelper::ValidateShortName(text);
    case Rule::Notice:
        return AllianceHelper::ValidateNotice(text);
    }
    // Reached only by a value without a case above. It answers OK, so rows of such a rule that
    // expect OK would pass without calling the helper.
    return StringValidationResult::OK;
}

} // namespace

// Length is judged before characters, and several rows depend on that. Six times "a b" is 18 bytes
// and contains spaces, yet the answer is LengthLimit. "A가" is 1 + 2 = 3 bytes, the right length
// for a tag, so there the wide character decides; "가" alone is 2 bytes and fails on length.
TEST(AllianceHelperTest, LengthAndCharacterRules) {
    using R = StringValidationResult;
    // Mixed text adds both widths: 7 wide and 3 narrow make 14 + 3 = 17 bytes, one over the name
    // limit, although that is only 10 characters. Rows meant to fail on a character keep within
    // the length limit: "Iron Wolves" is 11 bytes and "Wolf😀" is 4 + 4 = 8.
    const std::vector<Case> cases = {
        // Name: 2 to 16 legacy bytes.
        {"name empty", Rule::Name, "", R::LengthLimit},
        {"name one narrow (one under)", Rule::Name, "a", R::LengthLimit},
        {"name two narrow (at the minimum)", Rule::Name, "ab", R::OK},
        {"name one wide (two bytes)", Rule::Name, "가", R::OK},
        {"name 15 narrow", Rule::Name, Repeat("a", 15), R::OK},
        {"name 16 narrow (at the limit)", Rule::Name, Repeat("a", 16), R::OK},
        {"name 17 narrow (one over)", Rule::Name, Repeat("a", 17), R::LengthLimit},
        {"name 7 wide", Rule::Name, Repeat("가", 7), R::OK},
        {"name 8 wide (at the limit)", Rule::Name, Repeat("가", 8), R::OK},
        {"name 9 wide (one over)", Rule::Name, Repeat("가", 9), R::LengthLimit},
        {"name 7 wide and 3 narrow", Rule::Name, Repeat("가", 7) + "abc", R::LengthLimit},
        {"name with a space", Rule::Name, "Iron Wolves", R::InvalidCharacter},
        {"name with an at sign", Rule::Name, "Iron@Wolves", R::InvalidCharacter},
        {"name with a bracket", Rule::Name, "[IW]Wolves", R::InvalidCharacter},
        {"name with a closing bracket", Rule::Name, "Wolves]", R::InvalidCharacter},
        {"name with a tab", Rule::Name, "Iron\tWolves", R::InvalidCharacter},
        {"name with an emoji (surrogates)", Rule::Name, "Wolf😀", R::InvalidCharacter},
        {"name too long and invalid: length first", Rule::Name, Repeat("a b", 6), R::LengthLimit},
        {"name with punctuation", Rule::Name, "Wolves-of_Iron!", R::OK},
        // Short name: exactly 3 legacy bytes, ASCII letters and digits only.
        {"tag of three letters", Rule::ShortName, "IWo", R::OK},
        {"tag of digits and mixed case", Rule::ShortName, "a7Z", R::OK},
        {"tag of two (one under)", Rule::ShortName, "IW", R::LengthLimit},
        {"tag of four (one over)", Rule::ShortName, "IWOL", R::LengthLimit},
        {"tag empty", Rule::ShortName, "", R::LengthLimit},
        {"tag with a hyphen", Rule::ShortName, "I-W", R::InvalidCharacter},
        {"tag with an underscore", Rule::ShortName, "I_W", R::InvalidCharacter},
        {"tag with an at sign (just below A)", Rule::ShortName, "@AB", R::InvalidCharacter},
        {"tag with a bracket (just above Z)", Rule::ShortName, "AB[", R::InvalidCharacter},
        {"tag with a backquote (just below a)", Rule::ShortName, "AB`", R::InvalidCharacter},
        {"tag with a brace (just above z)", Rule::ShortName, "AB{", R::InvalidCharacter},
        {"tag letter and a wide character (3 bytes)", Rule::ShortName, "A가", R::InvalidCharacter},
        {"tag of one wide character (2 bytes)", Rule::ShortName, "가", R::LengthLimit},
        // Notice: at most 200 legacy bytes, no control or surrogate characters.
        {"notice empty", Rule::Notice, "", R::OK},
        {"notice 199 narrow", Rule::Notice, Repeat("a", 199), R::OK},
        {"notice 200 narrow (at the limit)", Rule::Notice, Repeat("a", 200), R::OK},
        {"notice 201 narrow (one over)", Rule::Notice, Repeat("a", 201), R::LengthLimit},
        {"notice 100 wide (at the limit)", Rule::Notice, Repeat("가", 100), R::OK},
        {"notice 101 wide (one over)", Rule::Notice, Repeat("가", 101), R::LengthLimit},
        {"notice with spaces and signs", Rule::Notice, "Meet at [12, 40] @ 20:00", R::OK},
        {"notice with a line feed", Rule::Notice, "first\nsecond", R::InvalidCharacter},
        {"notice with DEL", Rule::Notice, "a\x7f", R::InvalidCharacter},
        {"notice with an emoji", Rule::Notice, "hi 😀", R::InvalidCharacter},
    };
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
    for (const auto& c : cases)
        EXPECT_EQ(Validate(c.rule, c.text), c.expected) << c.what;
}

TEST(AllianceHelperTest, CharacterTestsByIndexAndByUnit) {
    // The tables above spell these limits out as literal lengths, so a changed constant means
    // changing the rows at its boundary too.
    EXPECT_EQ(AllianceHelper::MinNameLength, 2);
    EXPECT_EQ(AllianceHelper::MaxNameLength, 16);
    EXPECT_EQ(AllianceHelper::MaxShortNameLength, 3);
    EXPECT_EQ(AllianceHelper::MaxNoticeLength, 200);

    // By index: code units, and false outside the text or for an empty one.
    EXPECT_TRUE(AllianceHelper::IsValidateNameCharacter("a b", 0));
    // Index 1 is the space, which a name refuses.
    EXPECT_FALSE(AllianceHelper::IsValidateNameCharacter("a b", 1));
    // Index 3 equals the length of "a b", one past its last unit; it gives false rather than an
    // exception, and so does -1.
    EXPECT_FALSE(AllianceHelper::IsValidateNameCharacter("a b", 3));
    EXPECT_FALSE(AllianceHelper::IsValidateNameCharacter("a b", -1));
    EXPECT_FALSE(AllianceHelper::IsValidateNameCharacter("", 0));
    // Counted in UTF-8 bytes, index 1 would still lie inside the first character; only counting by
    // unit reaches the "a".
    EXPECT_TRUE(AllianceHelper::IsValidateNameCharacter("가a", 1)); // the wide character is one unit
    EXPECT_FALSE(AllianceHelper::IsValidateNameCharacter("😀", 1));  // the low surrogate
    EXPECT_TRUE(AllianceHelper::IsValidateShortNameCharacter("a-9", 2));
    EXPECT_FALSE(AllianceHelper::IsValidateShortNameCharacter("a-9", 1));
    EXPECT_FALSE(AllianceHelper::IsValidateShortNameCharacter("", 0));
    EXPECT_TRUE(AllianceHelper::IsValidateNoticeCharacter("a\nb", 0));
    // Index 1 is the line feed, the same character that fails a whole notice in the table above.
    EXPECT_FALSE(AllianceHelper::IsValidateNoticeCharacter("a\nb", 1));
    EXPECT_FALSE(AllianceHelper::IsValidateNoticeCharacter("a\nb", 3));

    // By unit.
    EXPECT_FALSE(AllianceHelper::IsValidateNameCarachter(u'\u3000')); // ideographic space
    EXPECT_FALSE(AllianceHelper::IsValidateNameCarachter(u'\x85'));   // a C1 control
    EXPECT_TRUE(AllianceHelper::IsValidateNameCarachter(u'가'));
    EXPECT_TRUE(AllianceHelper::IsValidateShortNameCharacter(u'z'));
    // The value lies above 127, so a test that accepted letters of other alphabets would wrongly
    // let it through.
    EXPECT_FALSE(AllianceHelper::IsValidateShortNameCharacter(u'\xE1')); // a Latin letter, not ASCII
    // The slash and the colon are the direct neighbours of "0" and "9" in ASCII, so these two
    // lines pin both ends of the digit range.
    EXPECT_FALSE(AllianceHelper::IsValidateShortNameCharacter(u'/'));
    EXPECT_FALSE(AllianceHelper::IsValidateShortNameCharacter(u':'));
    // A space is fine in a notice, unlike in a name.
    EXPECT_TRUE(AllianceHelper::IsValidateNoticeCharacter(u' '));
    // A surrogate is refused on its own, without looking at a neighbour for its other half.
    EXPECT_FALSE(AllianceHelper::IsValidateNoticeCharacter(u'\xD800'));
}

// Too short and too long share the code GeneralMessageTooLong. An absent name counts as a length
// fault, just as an empty one does, while an absent notice passes.
TEST(AllianceHelperTest, FoundingChecksNameThenTagThenNoticeWithTheirCodes) {
    struct Founding {
        const char* what;
        AllianceCreateParameter parameter;
        ExceptionCode expected;
    };
    // One byte over the notice limit of 200.
    const std::string longNotice(201, 'n');
    // The rows with two faults pair faults of different codes, or the order could not be seen:
    // "Iron Wolves" gives InvalidCharacter while the tag "IW" would give GeneralMessageTooLong.
    const std::vector<Founding> cases = {
        {"all valid", {"IronWolves", "IWo", "Welcome"}, ExceptionCode::Unknown},
        {"no notice at all", {"IronWolves", "IWo", std::nullopt}, ExceptionCode::Unknown},
        {"name too short", {"I", "IWo", "Welcome"}, ExceptionCode::GeneralMessageTooLong},
        {"name too long", {std::string(17, 'a'), "IWo", "Welcome"}, ExceptionCode::GeneralMessageTooLong},
        {"name absent", {std::nullopt, "IWo", "Welcome"}, ExceptionCode::GeneralMessageTooLong},
        {"name with a space",
         {"Iron Wolves", "IWo", "Welcome"},
         ExceptionCode::GeneralMessageInvalidCharacter},
        {"tag of two", {"IronWolves", "IW", "Welcome"}, ExceptionCode::GeneralMessageTooLong},
        {"tag of four", {"IronWolves", "IWOL", "Welcome"}, ExceptionCode::GeneralMessageTooLong},
        {"tag with an underscore",
         {"IronWolves", "I_W", "Welcome"},
         ExceptionCode::GeneralMessageInvalidCharacter},
        {"notice too long", {"IronWolves", "IWo", longNotice}, ExceptionCode::GeneralMessageTooLong},
        {"notice with a line feed",
         {"IronWolves", "IWo", "a\nb"},
         ExceptionCode::GeneralMessageInvalidCharacter},
        // The name is checked first: its fault wins over the tag's.
        {"bad name and bad tag",
         {"Iron Wolves", "IW", "Welcome"},
         ExceptionCode::GeneralMessageInvalidCharacter},
        {"bad tag and bad notice",
         {"IronWolves", "I-W", longNotice},
         ExceptionCode::GeneralMessageInvalidCharacter},
    };
    // CodeOf turns the outcome of the call into a value, so passing and refused parameters fit in
    // one table.
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf([&] { AllianceHelper::Validate(c.parameter); }), c.expected) << c.what;

    // InvalidWord and Duplicated are handed to CheckResult directly, as no row above produces
    // them. InvalidWord has a code of its own; Duplicated ends like OK.
    EXPECT_EQ(CodeOf([] { AllianceHelper::CheckResult(StringValidationResult::InvalidWord); }),
              ExceptionCode::GeneralMessageInvalidWord);
    EXPECT_EQ(CodeOf([] { AllianceHelper::CheckResult(StringValidationResult::Duplicated); }),
              ExceptionCode::Unknown);
    EXPECT_EQ(CodeOf([] { AllianceHelper::CheckResult(StringValidationResult::OK); }),
              ExceptionCode::Unknown);
}
