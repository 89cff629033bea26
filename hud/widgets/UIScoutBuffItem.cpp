/*
 * Builds the text of one modifier line and writes it to the label on the cell's own object. Both
 * Setup overloads take the name and unit from the modifier and pass them to the static Line for
 * their kind of value, which touches no widget. The form by source reads its numbers as tenths,
 * the plain form as whole numbers.
 */
#include "hud/widgets/UIScoutBuffItem.h"

#include <cstdlib>
#include <utility>

#include "data/CalculateUnit.h"
#include "data/Modifier.h"
#include "data/Translator.h"
#include "model/records/ScoutReport.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// A stored amount in tenths as a decimal number: 125 → "12.5", 120 → "12".
std::string Tenths(int32_t value) {
    const int64_t v = value;
    // Integer division loses the sign between -9 and -1, so it is put back by hand: -5 becomes
    // "-0.5". For -125 the division itself gives "-12", and the absolute remainder adds ".5".
    std::string text = (v < 0 && v > -10 ? "-" : "") + std::to_string(v / 10);
    if (v % 10 != 0) text += "." + std::to_string(std::llabs(v % 10));
    return text;
}

bool IsRate(const Model::Modifier& modifier) {
    return modifier.Unit() == Model::CalculateUnit::Rate;
}

} // namespace

void UIScoutBuffItem::Awake() {
    UIMonoObject::Awake();
    TextLabel();
}

Label* UIScoutBuffItem::TextLabel() {
    // Awake fetches the label early, but a Setup that comes before it gets the label here just the
    // same.
    if (Label* cached = text.Get()) return cached;
    text = gameObject()->GetOrAddComponent<Label>();
    return text.Get();
}

std::string UIScoutBuffItem::Line(const std::string& name, bool rate,
                                  const Model::Mails::ScoutModifierValue& value) {
    const std::string unit = rate ? "%" : "";
    std::string line = name + Tenths(value.Total()) + unit;
    // A stored common amount of 1, shown as 0.1, is already enough to end the line at the total.
    if (value[Model::Mails::ScoutModifierTrait::Common] >= 1) return line;
    const std::pair<const char*, Model::Mails::ScoutModifierTrait> sources[] = {
        {"Research", Model::Mails::ScoutModifierTrait::Research},
        {"CityBuff", Model::Mails::ScoutModifierTrait::CityBuff},
        {"Talent", Model::Mails::ScoutModifierTrait::Talent},
        {"Common", Model::Mails::ScoutModifierTrait::Common}};
    line += " (";
    bool first = true;
    for (const auto& [key, source] : sources) {
        if (!first) line += ", ";
        first = false;
        line += Localization::Translator::Get(key) + Tenths(value[source]) + unit;
    }
    return line + ")";
}

std::string UIScoutBuffItem::Line(const std::string& name, bool rate, int32_t value) {
    return name + " " + std::to_string(value) + (rate ? "%" : "");
}

void UIScoutBuffItem::Setup(const Model::Modifier& modifier, const Model::Mails::ScoutModifierValue& value) {
    if (Label* label = TextLabel())
        label->SetLabel(Line(std::string(modifier.Name()), IsRate(modifier), value));
}

void UIScoutBuffItem::Setup(const Model::Modifier& modifier, int32_t value) {
    if (Label* label = TextLabel())
        label->SetLabel(Line(std::string(modifier.Name()), IsRate(modifier), value));
}

} // namespace Tarnwick::Skarvo::Client
