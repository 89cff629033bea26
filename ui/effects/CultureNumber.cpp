/*
 * Builds the number in invariant form and then swaps its separators for those of the locale in
 * use: the override when one is set, else the global locale, looked up again on each call.
 */
#include "ui/effects/CultureNumber.h"

#include <memory>
#include <optional>

#include "core/NumberFormatter.h"

namespace Tarnwick::Skarvo::Client {

namespace {

std::optional<std::locale>& Override() {
    static std::optional<std::locale> locale;
    return locale;
}

std::locale Current() {
    return Override() ? *Override() : std::locale();
}

} // namespace

void CultureNumber::SetLocale(const std::locale& locale) {
    Override() = locale;
}
void CultureNumber::ResetLocale() {
    Override().reset();
}

char CultureNumber::GroupSeparator() {
    const auto& facet = std::use_facet<std::numpunct<char>>(Current());
    // Both separators depend on the grouping, so they leave the invariant form together: a locale
    // without grouping also gets '.' for decimals.
    return facet.grouping().empty() ? ',' : facet.thousands_sep();
}

char CultureNumber::DecimalSeparator() {
    const auto& facet = std::use_facet<std::numpunct<char>>(Current());
    return facet.grouping().empty() ? '.' : facet.decimal_point();
}

std::string CultureNumber::Localize(std::string invariant) {
    const char group = GroupSeparator(), decimal = DecimalSeparator();
    if (group == ',' && decimal == '.') return invariant;
    // One pass over the characters, so no separator is swapped twice: with '.' for groups and ','
    // for decimals, "1,234.5" becomes "1.234,5". Replacing one sign after the other would mix them
    // up.
    for (char& c : invariant) {
        if (c == ',')
            c = group;
        else if (c == '.')
            c = decimal;
    }
    return invariant;
}

std::string CultureNumber::Format(std::int64_t value, std::string_view format) {
    std::string out;
    NumberFormatter::AppendSigned(out, value, 64, format);
    return Localize(std::move(out));
}

std::string CultureNumber::Format(double value, std::string_view format) {
    std::string out;
    NumberFormatter::AppendDouble(out, value, format);
    return Localize(std::move(out));
}

} // namespace Tarnwick::Skarvo::Client
