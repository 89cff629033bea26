#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarnwick::Skarvo::Client {

// The argument text the native account SDK receives: a JSON array written as "[ ", the elements joined
// by ", ", and " ]" (so an empty array is "[  ]"). Every scalar travels as a JSON string (integers,
// flags and floats as their decimal text); nested arrays and objects are written in place.
class KvArgumentText {
public:
    // A text element. A missing one throws ArgumentException "Value cannot be null. (Parameter '<name>')".
    KvArgumentText& Add(const std::optional<std::string>& text, std::string_view name = "value");
    KvArgumentText& Add(const char* text) { return Add(std::optional<std::string>(text)); }
    KvArgumentText& Add(int32_t value) { return Add(std::optional<std::string>(std::to_string(value))); }
    KvArgumentText& Add(int64_t value) { return Add(std::optional<std::string>(std::to_string(value))); }
    KvArgumentText& Add(bool value) { return Add(std::optional<std::string>(value ? "true" : "false")); }
    KvArgumentText& Add(double value) { return Add(std::optional<std::string>(DecimalText(value))); }
    // An array of texts, written in place.
    KvArgumentText& AddArray(const std::vector<std::string>& texts);
    // An element already written as JSON (an array or object), in place.
    KvArgumentText& AddRaw(std::string json);

    std::string ToString() const;
    bool IsEmpty() const { return elements_.empty(); }

    // A JSON string: double quote, the text with backslash escapes for double quote, backslash,
    // backspace, tab, line feed, form feed and carriage return (and \u00XX for the other control
    // characters), double quote.
    static std::string Quote(std::string_view text);
    // An object "{" entries ", " "}", each entry the quoted key, a colon and its value (already JSON).
    static std::string Object(const std::vector<std::pair<std::string, std::string>>& entries);
    // The shortest decimal text that reads back as the same double.
    static std::string DecimalText(double value);

private:
    std::vector<std::string> elements_;
};

} // namespace Tarnwick::Skarvo::Client
