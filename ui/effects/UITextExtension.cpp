/*
 * Turns game values into display text: clock times, durations, counts, grouped or shortened
 * numbers, coordinates and colour tags. It also goes the other way, reading colours and
 * coordinates out of text. The time overloads reduce their input to whole 32-bit seconds and end
 * in the int32_t overload, while numbers with separators or decimals are formatted by
 * CultureNumber.
 */
#include "ui/effects/UITextExtension.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <regex>

#include "core/StringFormat.h"
#include "data/TextKey.h"
#include "model/world/WorldMap.h"
#include "ui/effects/CultureNumber.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Pads to at least two characters and never shortens: 7 gives "07", 123 stays "123".
std::string TwoDigits(int32_t v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
}

// Keeps the low 32 bits, so 4,294,967,301 (2^32 + 5) becomes 5; CeilSeconds, by contrast, stops at
// the limits.
int32_t CutTo32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// A float number of seconds rounded up, kept inside the 32-bit range (NaN counts as 0).
int32_t CeilSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    const double c = std::ceil(seconds);
    // The limits are tested before the cast, because converting a double outside the range to
    // int32_t is undefined behaviour.
    if (c >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (c <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(c);
}

} // namespace

std::optional<std::string_view> UITextExtension::ColorText(StringColor color) {
    switch (color) {
    case StringColor::Red:
        return "#F31005FF";
    case StringColor::Blue:
        return "nothing";
    case StringColor::Green:
        return "#4DAA15FF";
    case StringColor::Yellow:
        return "#FFCC00FF";
    case StringColor::Lemon:
        return "#F6F6D0FF";
    case StringColor::Beige:
        return "#D1C9BBFF";
    case StringColor::Brown:
        return "#493227FF";
    case StringColor::LightBrown:
        return "#7D540EFF";
    default:
        return std::nullopt;
    }
}

std::string UITextExtension::AsSimpleTime(int32_t totalSec) {
    // A time already past shows as zero, never as negative clock fields.
    int32_t t = totalSec < 0 ? 0 : totalSec;
    std::string out;
    if (t >= timeTable[0]) {
        out += std::to_string(t / timeTable[0]) + "d ";
        t %= timeTable[0];
    }
    // Each pass writes one field and leaves the remainder to the next, so the table must run from
    // the largest unit to the smallest. With entries of 86400, 3600 and 60, 90061 seconds read "1d
    // 01:01:01".
    for (int i = 1; i < 3; ++i) {
        out += TwoDigits(t / timeTable[i]) + ":";
        t %= timeTable[i];
    }
    return out + TwoDigits(t);
}

std::string UITextExtension::AsSimpleTime(float time) {
    // Rounding up keeps a countdown with 0.2 seconds left at one second instead of zero.
    return AsSimpleTime(CeilSeconds(time));
}
std::string UITextExtension::AsSimpleTime(int64_t time) {
    return AsSimpleTime(CutTo32(time));
}

std::string UITextExtension::AsSimpleTime(const TimeSpan& time) {
    const int64_t ticks = time.Ticks();
    // (ticks + 9,999,999) / 10,000,000 without overflowing at the top of the range.
    const int64_t seconds = ticks > std::numeric_limits<int64_t>::max() - 9'999'999
                                ? ticks / TimeSpan::TicksPerSecond + 1
                                : (ticks + 9'999'999) / TimeSpan::TicksPerSecond;
    return AsSimpleTime(CutTo32(seconds));
}

std::string UITextExtension::AsTimeText(int32_t time) {
    // No number is passed for less than a minute, and negative times end here too. The larger
    // units round down: 3599 gives 59 minutes and 86399 gives 23 hours.
    if (time < 60) return TextKey::Get("translateTimeBySec");
    if (time < 3600) return TextKey::Get("translateTimeByMin", {time / 60});
    if (time < 86400) return TextKey::Get("translateTimeByHour", {time / 3600});
    return TextKey::Get("translateTimeByDay", {time / 86400});
}

std::string UITextExtension::AsTimeText(const TimeSpan& time) {
    // Part seconds are dropped here, whereas AsSimpleTime rounds them up: 1.5 seconds count as 1.
    return AsTimeText(CutTo32(time.Ticks() / TimeSpan::TicksPerSecond));
}

std::string UITextExtension::AsTimeText(int64_t time) {
    return AsTimeText(CutTo32(time));
}

std::string UITextExtension::AsNoticeCount(int32_t count) {
    // 99 is still written as a number; "99+" starts at 100.
    return count > 99 ? "99+" : std::to_string(count);
}

std::string UITextExtension::AsPercentage(float progress) {
    // Takes progress as a fraction and adds no percent sign: 0.25 gives 25.
    return CultureNumber::Format(static_cast<double>(progress * 100.0f), "F0");
}

std::string UITextExtension::AsLevelText(int32_t level) {
    return "Lv." + AsCommaString(level);
}

std::string UITextExtension::AsAllianceShortName(const std::optional<std::string>& shortName) {
    if (!shortName || shortName->empty()) return {};
    return "[" + *shortName + "]";
}

std::string UITextExtension::AsAllianceName(const std::optional<std::string>& shortName,
                                            const std::string& name) {
    return AsAllianceShortName(shortName) + name;
}

std::string UITextExtension::AsCoordinateText(int32_t x, int32_t y) {
    // The place counts as unknown only when both values are negative; (-1, 5) is written out as
    // "X:-1 Y:5".
    if (x < 0 && y < 0) return "X:? Y:?";
    return "X:" + std::to_string(x) + " Y:" + std::to_string(y);
}

std::string UITextExtension::AsCommaString(int32_t value) {
    return CultureNumber::Format(int64_t{value}, "N0");
}
std::string UITextExtension::AsCommaString(int64_t value) {
    return CultureNumber::Format(value, "N0");
}

std::string UITextExtension::AsCommaDecimalString(float value) {
    return CultureNumber::Format(static_cast<double>(value), "N");
}

std::string UITextExtension::AsOmittedString(int64_t value) {
    // The integer division cuts the digits after the first decimal instead of rounding them:
    // 1,999,999 / 100,000 is 19, shown as 1.9M and not 2.0M.
    if (value >= 1'000'000)
        return CultureNumber::Format(static_cast<double>(static_cast<float>(value / 100'000) / 10.0f), "N1") +
               "M";
    // Negative values of any size are also written in full here. From 10,000 up the cut is the
    // same: 12,345 / 100 is 123, shown as 12.3K.
    if (value < 10'000) return CultureNumber::Format(value, "N0");
    return CultureNumber::Format(static_cast<double>(static_cast<float>(value / 100) / 10.0f), "N1") + "K";
}

Motor::Color UITextExtension::ParseHtmlColor(std::string_view html) {
    if (html.size() != 7 && html.size() != 9) return Motor::Color::white;
    if (html[0] != '#') return Motor::Color::white;
    // Starting at 1 leaves the colour opaque when the text has no alpha digits.
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three pairs and nine give a fourth for alpha; "#FF8000" reads as 255,
    // 128 and 0, so about 1, 0.5 and 0.
    for (std::size_t i = 0; i * 2 + 1 < html.size(); ++i) {
        unsigned v = 0;
        auto [p, ec] = std::from_chars(html.data() + 1 + i * 2, html.data() + 3 + i * 2, v, 16);
        // The end pointer is checked too, because "1G" reads its first digit without an error and
        // stops there.
        if (ec != std::errc() || p != html.data() + 3 + i * 2) return Motor::Color::white;
        channels[i] = static_cast<float>(v) / 255.0f;
    }
    return Motor::Color(channels[0], channels[1], channels[2], channels[3]);
}

Motor::Color UITextExtension::GetGradientColor(int32_t grade) {
    Motor::Color c = Motor::Color::white;
    // The result can be ignored, since a grade outside 1 to 8 leaves the colour white.
    TryBgGradeColor(grade, c);
    return c;
}

bool UITextExtension::TryBgGradeColor(int32_t grade, Motor::Color& color) {
    color = Motor::Color::white;
    if (grade < 1 || grade > 8) return false;
    // Grades count from 1 and the table from 0, so grade 8 reads entry 7.
    color = ParseHtmlColor(gradeHtmlStrings[grade - 1]);
    return true;
}

std::string UITextExtension::AsPaintedString(std::string_view str, StringColor color) {
    const auto text = ColorText(color);
    // A colour without a text of its own leaves the string untagged.
    if (!text) return std::string(str);
    return AsPaintedString(str, *text);
}

std::string UITextExtension::AsPaintedString(std::string_view str, std::string_view hexColor) {
    return "<color=" + std::string(hexColor) + ">" + std::string(str) + "</color>";
}

std::string UITextExtension::AsPaintedString(std::string_view str, bool isEnough) {
    return AsPaintedString(str, isEnough ? StringColor::Beige : StringColor::Red);
}

std::string UITextExtension::AsBuffString(std::string_view str, bool isBuff) {
    return AsPaintedString(str, isBuff ? StringColor::LightBrown : StringColor::Red);
}

std::string UITextExtension::AsSkillPaintedString(std::string_view str, bool learned) {
    return AsPaintedString(str, learned ? StringColor::Green : StringColor::Beige);
}

std::string UITextExtension::GetModifierString(const std::shared_ptr<const Model::Modifier>& modifier,
                                               int32_t value) {
    if (modifier == nullptr) return "0";
    // A rate is held in tenths of a percent: 125 is shown as 12.5%.
    if (modifier->Unit() == Model::CalculateUnit::Rate)
        return CultureNumber::Format(static_cast<double>(static_cast<float>(value) / 10.0f), "F1") + "%";
    return AsCommaString(value);
}

std::string UITextExtension::GetValueString(const Model::ModifierValue& modifierValue) {
    return GetModifierString(modifierValue.Modifier(), modifierValue.Value());
}

std::string UITextExtension::ToUnitString(Model::CalculateUnit unit, int32_t value) {
    if (unit == Model::CalculateUnit::Rate)
        return CultureNumber::Format(static_cast<double>(static_cast<float>(value) / 10.0f), "N") + "%";
    if (unit == Model::CalculateUnit::Value) return AsCommaString(value);
    // A unit that is neither a rate nor a value gives empty text.
    return {};
}

std::optional<std::vector<std::string>>
UITextExtension::ExtractCoordinate(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    static const std::regex pattern("(\\d+), ?(\\d+)");
    auto begin = std::sregex_iterator(text->begin(), text->end(), pattern);
    const auto end = std::sregex_iterator();
    // Text without a pair gives no list at all, while pairs that all fail the checks below give an
    // empty one, so a caller can tell the two apart.
    if (begin == end) return std::nullopt;
    std::vector<std::string> found;
    // Digits too many for an int32_t make from_chars report an error, so such a pair is skipped
    // instead of wrapping to another place.
    auto parse = [](const std::ssub_match& m, int32_t& out) {
        const std::string s = m.str();
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    };
    for (auto it = begin; it != end; ++it) {
        int32_t x = 0, y = 0;
        // The numbers serve only for the check against the map; the list receives the pair as it
        // was written, so "12,34" and "12, 34" stay different.
        if (parse((*it)[1], x) && parse((*it)[2], y) && Model::World::WorldMap::Valid(x, y))
            found.push_back(it->str());
    }
    return found;
}

} // namespace Tarnwick::Skarvo::Client
