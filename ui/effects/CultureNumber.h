#pragma once

#include <cstdint>
#include <locale>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

// Numbers in the device's culture: the standard formats ("N0", "N1", "N", "F1", "F2"...) written in the
// invariant form, then given the group and decimal separators of the current global locale. The classic
// "C" locale (no grouping) keeps the invariant "," and ".".
class CultureNumber {
public:
    static std::string Format(std::int64_t value, std::string_view format);
    static std::string Format(double value, std::string_view format);
    // The separators in use (for tests and for parsing what was shown).
    static char GroupSeparator();
    static char DecimalSeparator();
    // Uses this locale instead of the global one (tests; an empty name goes back to the global locale).
    static void SetLocale(const std::locale& locale);
    static void ResetLocale();

private:
    static std::string Localize(std::string invariant);
};

} // namespace Tarnwick::Skarvo::Client
