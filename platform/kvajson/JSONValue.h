#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/kvajson/JSONNull.h"

namespace Tarnwick::Skarvo::Client::KvAJson {

class JSONObject;
class JSONArray;

// One value of the bridge JSON: an empty slot (what a hole in an array reads as), the null marker, a flag,
// a 32- or 64-bit integer, a double, a text, an object or an array. Objects and arrays are shared.
class JSONValue {
public:
    using Storage = std::variant<std::monostate, JSONNull, bool, int32_t, int64_t, double, std::string,
                                 std::shared_ptr<JSONObject>, std::shared_ptr<JSONArray>>;

    JSONValue() = default;
    JSONValue(JSONNull v) : value_(v) {}
    JSONValue(bool v) : value_(v) {}
    JSONValue(int32_t v) : value_(v) {}
    JSONValue(int64_t v) : value_(v) {}
    JSONValue(double v) : value_(v) {}
    JSONValue(std::string v) : value_(std::move(v)) {}
    JSONValue(const char* v) : value_(std::string(v)) {}
    JSONValue(std::shared_ptr<JSONObject> v);
    JSONValue(std::shared_ptr<JSONArray> v);

    // The empty slot.
    bool IsEmptySlot() const noexcept { return std::holds_alternative<std::monostate>(value_); }
    bool IsNullMarker() const noexcept { return std::holds_alternative<JSONNull>(value_); }
    template <class T> bool Is() const noexcept { return std::holds_alternative<T>(value_); }
    const Storage& storage() const noexcept { return value_; }

    // The object or array, or null for any other kind.
    std::shared_ptr<JSONObject> AsObject() const;
    std::shared_ptr<JSONArray> AsArray() const;
    // The integer of an integer value (either width), or of a double without a fraction in range;
    // nothing otherwise.
    std::optional<int64_t> AsInteger() const;
    // The text of a text value; nothing otherwise.
    std::optional<std::string> AsText() const;

    // The value's own text: a text as it is, a flag as true or false, numbers in decimal, the null marker
    // as null, objects and arrays as their JSON text; the empty slot as the empty text.
    std::string Text() const;

private:
    Storage value_;
};

} // namespace Tarnwick::Skarvo::Client::KvAJson
