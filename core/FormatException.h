#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Skarvo {

// A malformed composite format, format specifier or text that should parse as a value.
class FormatException : public std::runtime_error {
public:
    static constexpr const char* BadFormat = "Input string was not in a correct format.";
    static constexpr const char* IndexOutOfRange = "Index (zero based) must be greater than or equal to zero "
                                                   "and less than the size of the argument list.";
    static constexpr const char* BadFormatSpecifier = "Format specifier was invalid.";

    FormatException() : std::runtime_error(BadFormat) {}
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Tarnwick::Skarvo
