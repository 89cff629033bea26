/*
 * These tests pin the exact strings and colours that the text helpers produce for times, counts,
 * levels, coordinates and modifiers. Most checks are direct calls compared with literal text,
 * gathered in a table where the cases are many. Number formatting goes through a locale shared by
 * the helpers, so the test that replaces it must put it back, or the separators expected elsewhere
 * would change.
 */
#include "ui/effects/UITextExtension.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>

#include "ui/effects/CultureNumber.h"

namespace {

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;
using TX = UITextExtension;

// A culture that groups with "." and writes decimals with ",".
struct CommaDecimals : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    char do_decimal_point() const override { return ','; }
    // The character's value is the group size, so this means groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(UITextExtensionTest, FormatsTheGamesNumbersTimesAndLevels) {
    struct Case {
        std::string shown, expected;
    };
    // Times round up to a whole second: 0.2 gives one second, and five seconds plus one tick give
    // six. Negative and NaN times show zero. A 64-bit count keeps its low 32 bits, so 2^32 + 61
    // reads as 61 seconds, while a huge float stops at 2147483647 seconds, which is 24855 days and
    // 03:14:07. Shortened numbers are cut, not rounded (999999 gives 999.9K), and negative ones
    // are written in full. A rate counts tenths of a percent: 155 is 15.50%.
    const Case cases[] = {
        {TX::AsSimpleTime(0), "00:00:00"},
        {TX::AsSimpleTime(59), "00:00:59"},
        {TX::AsSimpleTime(3661), "01:01:01"},
        {TX::AsSimpleTime(86400), "1d 00:00:00"},
        {TX::AsSimpleTime(90061), "1d 01:01:01"},
        {TX::AsSimpleTime(0.2f), "00:00:01"},
        {TX::AsSimpleTime(TimeSpan::FromTicks(TimeSpan::TicksPerSecond * 5 + 1)), "00:00:06"},
        {TX::AsSimpleTime(int64_t{4294967296LL + 61}), "00:01:01"},
        {TX::AsSimpleTime(-5), "00:00:00"},
        {TX::AsSimpleTime(std::numeric_limits<float>::quiet_NaN()), "00:00:00"},
        {TX::AsSimpleTime(1e20f), "24855d 03:14:07"},
        {TX::AsNoticeCount(99), "99"},
        {TX::AsNoticeCount(100), "99+"},
        {TX::AsPercentage(0.256f), "26"},
        {TX::AsLevelText(1200), "Lv.1,200"},
        {TX::AsAllianceShortName(std::string("ABC")), "[ABC]"},
        {TX::AsAllianceShortName(std::string()), ""},
        {TX::AsAllianceShortName(std::nullopt), ""},
        {TX::AsCommaString(1234567), "1,234,567"},
        {TX::AsCommaDecimalString(1234.5f), "1,234.50"},
        {TX::AsCoordinateText(1199, 0), "X:1199 Y:0"},
        {TX::AsCoordinateText(-1, -1), "X:? Y:?"},
        {TX::AsOmittedString(9999), "9,999"},
        {TX::AsOmittedString(10000), "10.0K"},
        {TX::AsOmittedString(12345), "12.3K"},
        {TX::AsOmittedString(999999), "999.9K"},
        {TX::AsOmittedString(1000000), "1.0M"},
        {TX::AsOmittedString(1234567), "1.2M"},
        {TX::AsOmittedString(-20000), "-20,000"},
        {TX::ToUnitString(Model::CalculateUnit::Rate, 155), "15.50%"},
        {TX::ToUnitString(Model::CalculateUnit::Value, 1500), "1,500"},
        {TX::ToUnitString(Model::CalculateUnit::Invalid, 1500), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected);
}

TEST(UITextExtensionTest, NumbersFollowTheDevicesCulture) {
    // The locale takes over the facet and deletes it with its last copy, so no delete is needed
    // here.
    CultureNumber::SetLocale(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(TX::AsCommaString(1500), "1.500");
    EXPECT_EQ(TX::AsOmittedString(12345), "12,3K");
    // The checks above are EXPECT and not ASSERT, so a failure still reaches this reset.
    CultureNumber::ResetLocale();
    EXPECT_EQ(TX::AsCommaString(1500), "1,500");
}

TEST(UITextExtensionTest, ColoursAndMarkup) {
    EXPECT_EQ(TX::AsPaintedString("x", StringColor::Invalid), "x");
    EXPECT_EQ(TX::AsPaintedString("x", StringColor::Red), "<color=#F31005FF>x</color>");
    // A bool in place of the colour picks another overload. The same true gives a different colour
    // in each of the three helpers below.
    EXPECT_EQ(TX::AsPaintedString("x", true), "<color=#D1C9BBFF>x</color>");
    EXPECT_EQ(TX::AsBuffString("x", true), "<color=#7D540EFF>x</color>");
    EXPECT_EQ(TX::AsSkillPaintedString("x", true), "<color=#4DAA15FF>x</color>");
    Motor::Color c;
    // A grade without a colour returns false and leaves white in the output, so a caller that
    // ignores the result still has a usable colour.
    EXPECT_FALSE(TX::TryBgGradeColor(9, c));
    EXPECT_EQ(c, Motor::Color::white);
    EXPECT_EQ(TX::GetGradientColor(0), Motor::Color::white);
    ASSERT_TRUE(TX::TryBgGradeColor(8, c));
    EXPECT_NEAR(c.r, 0xC7 / 255.0f, 1e-6);
    EXPECT_NEAR(c.g, 0x24 / 255.0f, 1e-6);
}

TEST(UITextExtensionTest, ModifierTexts) {
    auto rate = std::make_shared<Model::Modifier>();
    rate->unit = Model::CalculateUnit::Rate;
    auto plain = std::make_shared<Model::Modifier>();
    plain->unit = Model::CalculateUnit::Value;
    // Modifier texts show a rate with one decimal, 155 / 10 = 15.5, where ToUnitString writes two.
    // A null modifier gives "0" whatever the value.
    EXPECT_EQ(TX::GetModifierString(rate, 155), "15.5%");
    EXPECT_EQ(TX::GetModifierString(plain, 1500), "1,500");
    EXPECT_EQ(TX::GetModifierString(nullptr, 1500), "0");
    EXPECT_EQ(TX::GetValueString(Model::ModifierValue(rate, 5)), "0.5%");
}

TEST(UITextExtensionTest, ExtractsCoordinatesOnTheMap) {
    auto found = TX::ExtractCoordinate(std::string("meet at 120,45 then 1300, 5 or 7, 8"));
    ASSERT_TRUE(found.has_value());
    // Pairs keep their spelling, the space after the comma included. The pair with 1300 is dropped
    // because it lies off the map.
    EXPECT_EQ(*found, (std::vector<std::string>{"120,45", "7, 8"}));
    EXPECT_FALSE(TX::ExtractCoordinate(std::string("no digits here")).has_value());
    EXPECT_FALSE(TX::ExtractCoordinate(std::nullopt).has_value());
    // Two outcomes must stay apart: text without any pair gives no value, while pairs that all lie
    // off the map give an empty list. The first number exceeds 32 bits and must be rejected
    // without failing; 1200 is already outside.
    auto offMap = TX::ExtractCoordinate(std::string("99999999999,1 and 1200,0"));
    ASSERT_TRUE(offMap.has_value());
    EXPECT_TRUE(offMap->empty());
}

} // namespace

#include "data/TextKey.h"

namespace {

// The largest unit that fits is chosen and its count is cut down: 86399 seconds are 23 hours, one
// second short of a day. The key for seconds takes no number.
TEST(UITextExtensionTest, TimeInWordsPicksTheUnitKey) {
    using Tarnwick::Skarvo::Client::UITextExtension;
    EXPECT_EQ(UITextExtension::AsTimeText(59), TextKey::Get("translateTimeBySec"));
    EXPECT_EQ(UITextExtension::AsTimeText(60), TextKey::Get("translateTimeByMin", {1}));
    EXPECT_EQ(UITextExtension::AsTimeText(86399), TextKey::Get("translateTimeByHour", {23}));
    EXPECT_EQ(UITextExtension::AsTimeText(Tarnwick::Skarvo::TimeSpan::FromDays(2)),
              TextKey::Get("translateTimeByDay", {2}));
}

} // namespace
