#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kvajson/JSONValue.h"

namespace Tarnwick::Skarvo::Client::KvAJson {

class JSONTokener;
class JSONObject;

// A JSON array of the bridge.
class JSONArray {
public:
    JSONArray() = default;
    explicit JSONArray(std::vector<JSONValue> elements) : elements_(std::move(elements)) {}
    // Copies the elements when the tokener's next value is an array, else stays empty.
    explicit JSONArray(JSONTokener& tokener);
    explicit JSONArray(std::string_view text);

    void addValue(JSONValue value) { elements_.push_back(std::move(value)); }
    void clear() { elements_.clear(); }
    int length() const { return static_cast<int>(elements_.size()); }
    int getCount() const { return length(); }
    // Nothing past the end.
    std::optional<std::string> getString(int index) const;
    // Past the end throws InvalidOperationException "Value for Index:<index> does not exists".
    int32_t getInt(int index) const;
    float getFloat(int index) const;
    std::shared_ptr<JSONObject> getJSONObject(int index) const;
    std::shared_ptr<JSONArray> getJSONArray(int index) const;
    // Past the end or an empty slot.
    bool isNull(int index) const;
    const std::vector<JSONValue>& Elements() const { return elements_; }

    std::string ToString() const;

private:
    const JSONValue& At(int index) const;
    std::vector<JSONValue> elements_;
};

} // namespace Tarnwick::Skarvo::Client::KvAJson
