#include "platform/kvajson/JSONValue.h"

#include <cmath>
#include <limits>

#include "core/JsonNesting.h"
#include "core/LogText.h"
#include "platform/kvajson/JSONArray.h"
#include "platform/kvajson/JSONException.h"
#include "platform/kvajson/JSONObject.h"
#include "platform/kvajson/JsonInterop.h"

namespace Tarnwick::Skarvo::Client::KvAJson {

JSONValue::JSONValue(std::shared_ptr<JSONObject> v) : value_(std::move(v)) {}
JSONValue::JSONValue(std::shared_ptr<JSONArray> v) : value_(std::move(v)) {}

std::shared_ptr<JSONObject> JSONValue::AsObject() const {
    if (auto* o = std::get_if<std::shared_ptr<JSONObject>>(&value_)) return *o;
    return nullptr;
}

std::shared_ptr<JSONArray> JSONValue::AsArray() const {
    if (auto* a = std::get_if<std::shared_ptr<JSONArray>>(&value_)) return *a;
    return nullptr;
}

std::optional<int64_t> JSONValue::AsInteger() const {
    if (auto* i = std::get_if<int32_t>(&value_)) return *i;
    if (auto* l = std::get_if<int64_t>(&value_)) return *l;
    if (auto* d = std::get_if<double>(&value_)) {
        if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= -9.2e18 && *d <= 9.2e18)
            return static_cast<int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<std::string> JSONValue::AsText() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return std::nullopt;
}

std::string JSONValue::Text() const {
    if (IsEmptySlot()) return {};
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return Dump(ToJson(*this));
}

// ---- interop ----

JSONValue FromJson(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null:
        return JSONNull{};
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer: {
        auto v = json.get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(v);
        return v;
    }
    case Json::value_t::number_unsigned: {
        auto v = json.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(v);
        if (v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(v);
        return static_cast<double>(v);
    }
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        return json.get<std::string>();
    case Json::value_t::array: {
        auto array = std::make_shared<JSONArray>();
        for (const auto& element : json)
            array->addValue(FromJson(element));
        return array;
    }
    case Json::value_t::object: {
        auto object = std::make_shared<JSONObject>();
        for (const auto& [key, element] : json.items())
            object->put(key, FromJson(element));
        return object;
    }
    default:
        return {};
    }
}

Json ToJson(const JSONValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, JSONNull>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, std::shared_ptr<JSONObject>>) {
                Json object = Json::object();
                if (v)
                    for (const auto& [key, element] : v->Entries())
                        object[key] = ToJson(element);
                return object;
            } else if constexpr (std::is_same_v<T, std::shared_ptr<JSONArray>>) {
                Json array = Json::array();
                if (v)
                    for (const auto& element : v->Elements())
                        array.push_back(ToJson(element));
                return array;
            } else if constexpr (std::is_same_v<T, double>) {
                // JSON has no text for these; they travel as null.
                if (!std::isfinite(v)) return nullptr;
                return v;
            } else {
                return v;
            }
        },
        value.storage());
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ParseText(std::string_view text) {
    // Converting, copying and writing a value recurse once per level: a deeper text is refused before the
    // parser makes anything of it.
    if (!JsonNestingWithin(text, MaxNesting))
        throw JSONException("nested deeper than " + std::to_string(MaxNesting) + " levels in " +
                            LogQuote(text));
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::parse_error& e) {
        std::string message = e.what();
        if (auto colon = message.find("parse error"); colon != std::string::npos)
            message = message.substr(colon);
        throw JSONException(message + " at character " + std::to_string(e.byte) + " of " + LogQuote(text));
    }
}

} // namespace Tarnwick::Skarvo::Client::KvAJson
