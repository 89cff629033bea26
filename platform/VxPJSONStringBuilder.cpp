/*
 * Builds a JSON object as text, one member at a time. The append overloads check the key, turn the
 * value into JSON text and pass both to Member, which adds the separator and the quoted key. Calls
 * chain because append returns the builder. Finish all appends before calling ToString, which adds
 * the closing brace.
 */
#include "platform/VxPJSONStringBuilder.h"

#include "core/StandardExceptions.h"
#include "platform/KvArgumentText.h"

namespace Tarnwick::Skarvo::Client {

namespace {
void CheckKey(std::string_view key) {
    if (key.empty())
        throw ArgumentException("In VxPJSONStringBuilder.append, key shouldn't be null or empty.");
}
} // namespace

void VxPJSONStringBuilder::Member(std::string_view key, const std::string& valueText) {
    // Text equal to the opening brace means there is no member yet, so the first one gets no
    // comma. valueText goes in as it is and must already be valid JSON.
    if (text_ != "{") text_ += ", ";
    text_ += KvArgumentText::Quote(key);
    text_ += ':';
    text_ += valueText;
}

VxPJSONStringBuilder& VxPJSONStringBuilder::append(std::string_view key,
                                                   const std::optional<std::string>& value) {
    CheckKey(key);
    if (value) Member(key, KvArgumentText::Quote(*value));
    return *this;
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// standard conversion and beats building a std::optional.
VxPJSONStringBuilder& VxPJSONStringBuilder::append(std::string_view key, const char* value) {
    return append(key, value ? std::optional<std::string>(value) : std::nullopt);
}

VxPJSONStringBuilder& VxPJSONStringBuilder::append(std::string_view key, int32_t value) {
    CheckKey(key);
    Member(key, std::to_string(value));
    return *this;
}

VxPJSONStringBuilder& VxPJSONStringBuilder::append(std::string_view key, bool value) {
    CheckKey(key);
    Member(key, value ? "true" : "false");
    return *this;
}

VxPJSONStringBuilder& VxPJSONStringBuilder::append(std::string_view key,
                                                   const std::optional<KvAJson::TextMap>& value) {
    CheckKey(key);
    if (value) Member(key, KvAJson::JSONObject::convertToString(*value));
    return *this;
}

VxPJSONStringBuilder& VxPJSONStringBuilder::append(std::string_view key, const VxPObject* value) {
    CheckKey(key);
    if (value != nullptr) Member(key, value->ToString());
    return *this;
}

VxPJSONStringBuilder& VxPJSONStringBuilder::append(std::string_view key,
                                                   const VxPPushPolicies::PolicyMap* value) {
    CheckKey(key);
    // A null map adds nothing, while an empty map is written as {}.
    if (value == nullptr) return *this;
    std::string text = "{";
    bool first = true;
    for (const auto& [policyKey, policy] : *value) {
        if (!first) text += ", ";
        first = false;
        text += KvArgumentText::Quote(policyKey);
        text += ':';
        // A null entry keeps its key with the value null, unlike a null policy passed directly to
        // append, which is left out.
        text += policy ? policy->ToString() : "null";
    }
    text += '}';
    Member(key, text);
    return *this;
}

std::string VxPJSONStringBuilder::ToString() {
    if (!closed_) {
        text_ += '}';
        closed_ = true;
    }
    return text_;
}

} // namespace Tarnwick::Skarvo::Client
