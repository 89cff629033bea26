/*
 * Reads and writes JSON arrays for the bridge. Text is parsed by JSONTokener, and elements are
 * converted on access: numbers go through their text, nested objects and arrays through ObjectOf
 * and ArrayOf, which JSONObject.cpp defines. ToString goes the other way, turning each element
 * into Json before dumping the whole.
 */
#include "platform/kvajson/JSONArray.h"

#include "core/StandardExceptions.h"
#include "platform/kvajson/JSONObject.h"
#include "platform/kvajson/JSONTokener.h"
#include "platform/kvajson/JsonInterop.h"

namespace Tarnwick::Skarvo::Client::KvAJson {

int32_t TextToInt(const std::string& text);
double TextToDouble(const std::string& text);
std::shared_ptr<JSONObject> ObjectOf(const JSONValue& value);
std::shared_ptr<JSONArray> ArrayOf(const JSONValue& value);

JSONArray::JSONArray(JSONTokener& tokener) {
    JSONValue value = tokener.nextValue();
    if (auto array = value.AsArray()) elements_ = array->elements_;
}

JSONArray::JSONArray(std::string_view text) {
    JSONTokener tokener{std::string(text)};
    JSONValue value = tokener.nextValue();
    if (auto array = value.AsArray()) elements_ = array->elements_;
}

// Range check for the getters that must have a value: with three elements, indexes 0 to 2 pass,
// and -1 or 3 throws. getString and isNull test the range themselves, because they answer for a
// missing index instead of throwing.
const JSONValue& JSONArray::At(int index) const {
    if (index < 0 || index >= length())
        throw InvalidOperationException("Value for Index:" + std::to_string(index) + " does not exists");
    return elements_[static_cast<std::size_t>(index)];
}

std::optional<std::string> JSONArray::getString(int index) const {
    if (index < 0 || index >= length()) return std::nullopt;
    return elements_[static_cast<std::size_t>(index)].Text();
}

int32_t JSONArray::getInt(int index) const {
    // Works on the element's text, so whatever reads as a whole number in the int32_t range is
    // accepted; otherwise TextToInt throws FormatException.
    return TextToInt(At(index).Text());
}
float JSONArray::getFloat(int index) const {
    return static_cast<float>(TextToDouble(At(index).Text()));
}
std::shared_ptr<JSONObject> JSONArray::getJSONObject(int index) const {
    return ObjectOf(At(index));
}
std::shared_ptr<JSONArray> JSONArray::getJSONArray(int index) const {
    return ArrayOf(At(index));
}

bool JSONArray::isNull(int index) const {
    return index < 0 || index >= length() || elements_[static_cast<std::size_t>(index)].IsEmptySlot();
}

std::string JSONArray::ToString() const {
    Json array = Json::array();
    for (const auto& element : elements_)
        array.push_back(ToJson(element));
    return Dump(array);
}

} // namespace Tarnwick::Skarvo::Client::KvAJson
