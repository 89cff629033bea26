#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimeSpan.h"
#include "data/CalculateUnit.h"
#include "data/Modifier.h"
#include "data/ModifierValue.h"
#include "engine/Color.h"
#include "ui/effects/StringColor.h"

namespace Tarnwick::Skarvo::Client {

// Every number, time, grade colour and colour markup the screens show is formatted here. Numbers follow
// the device's culture (CultureNumber).
struct UITextExtension {
    static constexpr int timeTable[3] = {86400, 3600, 60};
    static constexpr std::string_view timeSeparator[3] = {"d ", ":", ":"};
    static constexpr std::string_view gradeHtmlStrings[8] = {"#8E8E8EFF", "#008E2AFF", "#2E58BDFF",
                                                             "#9267EAFF", "#EA8848FF", "#F0D125FF",
                                                             "#4BB7C1FF", "#C72409FF"};
    // The colour text of a StringColor ("nothing" for Blue, which has no colour; none for Invalid).
    static std::optional<std::string_view> ColorText(StringColor color);

    // Days ("1d ") when there is a whole day, then hours, minutes and seconds of two digits.
    static std::string AsSimpleTime(int32_t totalSec);
    static std::string AsSimpleTime(float time);
    static std::string AsSimpleTime(int64_t time);
    static std::string AsSimpleTime(const TimeSpan& time);
    // The localised text of "translateTimeBySec", "...ByMin", "...ByHour" or "...ByDay" with the whole units.
    static std::string AsTimeText(int32_t time);
    static std::string AsTimeText(const TimeSpan& time);
    static std::string AsTimeText(int64_t time);
    static std::string AsNoticeCount(int32_t count);
    static std::string AsPercentage(float progress);
    static std::string AsLevelText(int32_t level);
    static std::string AsAllianceShortName(const std::optional<std::string>& shortName);
    // An alliance as every screen names it: its tag in brackets, then its name ("[NWD]Northwind"); the name
    // alone while the tag is empty.
    static std::string AsAllianceName(const std::optional<std::string>& shortName, const std::string& name);
    static std::string AsCommaString(int32_t value);
    static std::string AsCommaString(int64_t value);
    static std::string AsCommaDecimalString(float value);
    // A tile of the world map as every screen names it: "X:{x} Y:{y}" ("X:? Y:?" for no place, both
    // negative), never a bare "x,y" or "x.y" that reads as a number.
    static std::string AsCoordinateText(int32_t x, int32_t y);
    // Below 10,000 the whole number; then thousands with one decimal and "K"; from 1,000,000 millions and
    // "M" (digits past the first decimal are dropped).
    static std::string AsOmittedString(int64_t value);
    static std::string AsOmittedString(int32_t value) { return AsOmittedString(static_cast<int64_t>(value)); }
    static Motor::Color GetGradientColor(int32_t grade);
    static bool TryBgGradeColor(int32_t grade, Motor::Color& color);
    static std::string AsPaintedString(std::string_view str, StringColor color);
    static std::string AsPaintedString(std::string_view str, std::string_view hexColor);
    static std::string AsPaintedString(std::string_view str, bool isEnough);
    static std::string AsBuffString(std::string_view str, bool isBuff);
    static std::string AsSkillPaintedString(std::string_view str, bool learned);
    static std::string GetModifierString(const std::shared_ptr<const Model::Modifier>& modifier,
                                         int32_t value);
    static std::string GetValueString(const Model::ModifierValue& modifierValue);
    static std::string ToUnitString(Model::CalculateUnit unit, int32_t value);
    // The map coordinates written in a text ("x,y" or "x, y") that lie on the map, in text order; none for
    // a missing text or one without any "digits,digits".
    static std::optional<std::vector<std::string>> ExtractCoordinate(const std::optional<std::string>& text);

    // "#RRGGBB" or "#RRGGBBAA" as a colour; white when it is not one.
    static Motor::Color ParseHtmlColor(std::string_view html);
};

} // namespace Tarnwick::Skarvo::Client
