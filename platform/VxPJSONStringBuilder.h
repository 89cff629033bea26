#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/VxPObject.h"
#include "platform/VxPPushPolicies.h"
#include "platform/kvajson/JSONObject.h"

namespace Tarnwick::Skarvo::Client {

// Writes the payment and policy texts: "{", the appended members separated by ", ", "}". Keys and texts
// are escaped, so the text is valid JSON whatever they hold.
class VxPJSONStringBuilder {
public:
    // An empty key throws ArgumentException "In VxPJSONStringBuilder.append, key shouldn't be null or
    // empty."; a missing value appends nothing.
    VxPJSONStringBuilder& append(std::string_view key, const std::optional<std::string>& value);
    VxPJSONStringBuilder& append(std::string_view key, const char* value);
    VxPJSONStringBuilder& append(std::string_view key, int32_t value);
    VxPJSONStringBuilder& append(std::string_view key, bool value);
    VxPJSONStringBuilder& append(std::string_view key, const std::optional<KvAJson::TextMap>& value);
    VxPJSONStringBuilder& append(std::string_view key, const VxPObject* value);
    VxPJSONStringBuilder& append(std::string_view key, const VxPPushPolicies::PolicyMap* value);
    // Closes the text the first time; later calls return the same text.
    std::string ToString();

private:
    void Member(std::string_view key, const std::string& valueText);
    std::string text_ = "{";
    bool closed_ = false;
};

} // namespace Tarnwick::Skarvo::Client
