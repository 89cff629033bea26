#include "platform/KvResult.h"

#include <limits>

#include "core/LogText.h"

#include "platform/kvajson/JSONObject.h"
#include "platform/kvajson/JsonInterop.h"

namespace Tarnwick::Skarvo::Client {

namespace {
void HideTokens(KvAJson::Json& json) {
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if (key == "kvToken" || key == "stampToken")
                value = "***";
            else if ((key == "kvsn" || key == "kvSN" || key == "kvaCode") && value.is_string())
                value = LogMask(value.get<std::string>());
            else
                HideTokens(value);
        }
    } else if (json.is_array()) {
        for (auto& element : json)
            HideTokens(element);
    }
}
} // namespace

std::optional<int32_t> KvResult::IntMember(const KvAJson::JSONValue& node, std::string_view name) {
    auto object = node.AsObject();
    if (!object) return std::nullopt;
    const KvAJson::JSONValue* value = object->Find(name);
    if (value == nullptr || !(value->Is<int32_t>() || value->Is<int64_t>())) return std::nullopt;
    auto v = *value->AsInteger();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

KvResult KvResult::FromJson(KvAJson::JSONValue node) {
    KvResult result;
    result.requestTag = static_cast<KvRequestTypeTag>(IntMember(node, "requestTag").value_or(0));
    result.errorCode = IntMember(node, "errorCode").value_or(0);
    result.resultJson = std::move(node);
    return result;
}

std::string KvResult::LogText() const {
    KvAJson::Json json = KvAJson::ToJson(resultJson);
    HideTokens(json);
    return LogQuote(KvAJson::Dump(json), MaxLogTextSize);
}

} // namespace Tarnwick::Skarvo::Client
