#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/TimeSpan.h"

namespace Tarnwick::Skarvo {

// One argument of a composite format. Integers keep their width (for hexadecimal output of negative values),
// floating point its precision class; texts are copied, so an argument never refers to a dead temporary.
// Enumerations are not accepted on purpose: pass their name or number explicitly.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Single, Double, Boolean, Text, Date, Duration };

    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T value)
        : kind(Kind::Signed), bits(sizeof(T) * 8), integer(value) {}

    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             !std::same_as<T, char16_t> && !std::same_as<T, char32_t>) FormatArg(T value)
        : kind(Kind::Unsigned), bits(sizeof(T) * 8), unsignedInteger(value) {}

    // A template so that pointers do not silently turn into flags.
    template <std::same_as<bool> T> FormatArg(T value) : kind(Kind::Boolean), boolean(value) {}

    FormatArg(char value) : kind(Kind::Text), text(1, value) {}
    FormatArg(float value) : kind(Kind::Single), floating(value) {}
    FormatArg(double value) : kind(Kind::Double), floating(value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value ? value : "") {}
    FormatArg(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(DateTime value) : kind(Kind::Date), date(value) {}
    FormatArg(TimeSpan value) : kind(Kind::Duration), duration(value) {}

    Kind GetKind() const { return kind; }

    // Appends the value formatted with `format` (empty for the default form). Texts and flags ignore the
    // format, as the platform does for types without formatting. Throws FormatException for a bad specifier.
    void AppendTo(std::string& out, std::string_view format) const;
    std::string ToString(std::string_view format = {}) const;

private:
    Kind kind;
    int bits = 0;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double floating = 0;
    bool boolean = false;
    std::string text;
    DateTime date;
    TimeSpan duration;
};

} // namespace Tarnwick::Skarvo
