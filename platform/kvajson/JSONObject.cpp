/*
 * Keeps JSON members as a list of key and value pairs and converts the values when they are read.
 * Lookups go through Find, a linear scan; the number and bool getters add Required, which throws
 * for an absent key, and then parse the value's text. The constructors read input through
 * JSONTokener, and put keeps keys unique. The conversion helpers near the top also serve
 * JSONArray, so a change to them affects both types.
 */
#include "platform/kvajson/JSONObject.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/FormatException.h"
#include "core/StandardExceptions.h"
#include "platform/kvajson/JSONArray.h"
#include "platform/kvajson/JSONTokener.h"
#include "platform/kvajson/JsonInterop.h"

namespace Tarnwick::Skarvo::Client::KvAJson {

namespace {
std::string Trimmed(const std::string& text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}
} // namespace

// Conversions of a value's text, shared with JSONArray.
int32_t TextToInt(const std::string& text) {
    std::string t = Trimmed(text);
    if (t.empty()) throw FormatException(FormatException::BadFormat);
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    // Accepted only when all the text was read and the value fits int32_t: "42" passes, "4.5"
    // stops at the point, and "2147483648" is one too large.
    if (end != t.c_str() + t.size() || errno == ERANGE || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        throw FormatException(FormatException::BadFormat);
    return static_cast<int32_t>(v);
}

double TextToDouble(const std::string& text) {
    std::string t = Trimmed(text);
    if (t.empty()) throw FormatException(FormatException::BadFormat);
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size()) throw FormatException(FormatException::BadFormat);
    return v;
}

bool TextToBool(const std::string& text) {
    std::string t = Trimmed(text);
    // Case is ignored, so "TRUE" gives true, while "1" throws below. The lambda takes unsigned
    // char because tolower is undefined for negative char values.
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true") return true;
    if (t == "false") return false;
    throw FormatException("String '" + text + "' was not recognized as a valid Boolean.");
}

// An empty slot gives null and an object is returned directly. Any other value has its text
// parsed, which lets an object stored as a string be read; if that text holds another kind of JSON
// value, the result is an empty object, not null.
std::shared_ptr<JSONObject> ObjectOf(const JSONValue& value) {
    if (value.IsEmptySlot()) return nullptr;
    if (auto object = value.AsObject()) return object;
    return std::make_shared<JSONObject>(value.Text());
}

std::shared_ptr<JSONArray> ArrayOf(const JSONValue& value) {
    if (value.IsEmptySlot()) return nullptr;
    if (auto array = value.AsArray()) return array;
    return std::make_shared<JSONArray>(value.Text());
}

JSONObject::JSONObject(std::vector<std::pair<std::string, JSONValue>> entries) {
    // Going through put settles duplicates: entries a=1, b=2, a=3 leave a=3 and b=2.
    for (auto& [key, value] : entries)
        put(key, std::move(value));
}

JSONObject::JSONObject(JSONTokener& tokener) {
    JSONValue value = tokener.nextValue();
    // A value that is not an object leaves this one without entries instead of throwing.
    if (auto object = value.AsObject()) entries_ = object->entries_;
}

JSONObject::JSONObject(std::string_view text) {
    JSONTokener tokener{std::string(text)};
    JSONValue value = tokener.nextValue();
    if (auto object = value.AsObject()) entries_ = object->entries_;
}

// Replaces in place and returns the old value, or appends and returns nullopt, so the result tells
// whether the key was already there.
std::optional<JSONValue> JSONObject::put(const std::string& key, JSONValue value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            std::optional<JSONValue> previous = std::move(entry.second);
            entry.second = std::move(value);
            return previous;
        }
    }
    entries_.emplace_back(key, std::move(value));
    return std::nullopt;
}

// The pointer refers to the stored value itself, so do not keep it across a put.
const JSONValue* JSONObject::Find(std::string_view key) const {
    for (const auto& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

std::optional<std::string> JSONObject::getString(std::string_view key) const {
    const JSONValue* value = Find(key);
    if (value == nullptr) return std::nullopt;
    return value->Text();
}

namespace {
const JSONValue& Required(const JSONObject& object, std::string_view key) {
    const JSONValue* value = object.Find(key);
    if (value == nullptr)
        throw InvalidOperationException("Value for Key:" + std::string(key) + " does not exists");
    return *value;
}
} // namespace

int32_t JSONObject::getInt(std::string_view key) const {
    return TextToInt(Required(*this, key).Text());
}
float JSONObject::getFloat(std::string_view key) const {
    return static_cast<float>(TextToDouble(Required(*this, key).Text()));
}
double JSONObject::getDouble(std::string_view key) const {
    return TextToDouble(Required(*this, key).Text());
}
bool JSONObject::getBool(std::string_view key) const {
    return TextToBool(Required(*this, key).Text());
}

// An absent key gives null here, as an empty slot does through ObjectOf; the number getters throw
// for an absent key instead.
std::shared_ptr<JSONObject> JSONObject::getJSONObject(std::string_view key) const {
    const JSONValue* value = Find(key);
    return value == nullptr ? nullptr : ObjectOf(*value);
}

std::shared_ptr<JSONArray> JSONObject::getJSONArray(std::string_view key) const {
    const JSONValue* value = Find(key);
    return value == nullptr ? nullptr : ArrayOf(*value);
}

std::vector<std::string> JSONObject::getKeySet() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

bool JSONObject::has(std::string_view key) const {
    return Find(key) != nullptr;
}

bool JSONObject::isNull(std::string_view key) const {
    const JSONValue* value = Find(key);
    // A key holding an empty slot counts as null here, although has reports it as present.
    return value == nullptr || value->IsEmptySlot();
}

std::string JSONObject::ToString() const {
    Json object = Json::object();
    for (const auto& [key, value] : entries_)
        object[key] = ToJson(value);
    return Dump(object);
}

std::string JSONObject::convertToString(const TextMap& map) {
    Json object = Json::object();
    // An entry without a value is written as an empty string, so its key still appears in the
    // text.
    for (const auto& [key, value] : map)
        object[key] = value.value_or(std::string());
    return Dump(object);
}

} // namespace Tarnwick::Skarvo::Client::KvAJson
