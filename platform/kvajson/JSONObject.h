#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Dictionary.h"
#include "platform/kvajson/JSONValue.h"

namespace Tarnwick::Skarvo::Client::KvAJson {

class JSONTokener;
class JSONArray;

// A text-to-text map in the order its entries were added; a missing value is allowed.
using TextMap = Dictionary<std::string, std::optional<std::string>>;

// A JSON object of the bridge: text keys to values, enumerated in insertion order; put on a present key
// keeps its place.
class JSONObject {
public:
    static inline const JSONNull NULLOBJ{};

    JSONObject() = default;
    explicit JSONObject(std::vector<std::pair<std::string, JSONValue>> entries);
    // The next value of the tokener; when it is an object its entries are copied in order, when it is
    // anything else the object stays empty. A text the reader rejects throws JSONException.
    explicit JSONObject(JSONTokener& tokener);
    explicit JSONObject(std::string_view text);

    // Replaces the value (same place) or adds the key at the end; the previous value, or nothing.
    std::optional<JSONValue> put(const std::string& key, JSONValue value);
    // The value's text, or nothing when the key is absent.
    std::optional<std::string> getString(std::string_view key) const;
    // The value's text converted; an absent key throws InvalidOperationException
    // "Value for Key:<key> does not exists", a text that is not of the type throws FormatException.
    int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    double getDouble(std::string_view key) const;
    bool getBool(std::string_view key) const;
    // Null when absent or an empty slot; the value itself when of that kind; else read from its text
    // (an unreadable text throws JSONException).
    std::shared_ptr<JSONObject> getJSONObject(std::string_view key) const;
    std::shared_ptr<JSONArray> getJSONArray(std::string_view key) const;
    std::vector<std::string> getKeySet() const;
    bool has(std::string_view key) const;
    int getCount() const { return static_cast<int>(entries_.size()); }
    // True when absent or an empty slot (the null marker counts as a value).
    bool isNull(std::string_view key) const;
    // The value, or nothing when absent.
    const JSONValue* Find(std::string_view key) const;
    const std::vector<std::pair<std::string, JSONValue>>& Entries() const { return entries_; }

    // Compact JSON text in enumeration order; every key and text is escaped, so the text is always valid
    // JSON. Empty slots are written as null.
    std::string ToString() const;

    // A text map as a JSON object text in the map's order, a missing value as the empty text.
    static std::string convertToString(const TextMap& map);

private:
    std::vector<std::pair<std::string, JSONValue>> entries_;
};

} // namespace Tarnwick::Skarvo::Client::KvAJson
