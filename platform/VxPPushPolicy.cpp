/*
 * Writes one policy as a JSON object; the name is written even when empty, since its optional
 * always holds a value.
 */
#include "platform/VxPPushPolicy.h"

#include "platform/VxPJSONStringBuilder.h"

namespace Tarnwick::Skarvo::Client {

std::string VxPPushPolicy::ToString() const {
    VxPJSONStringBuilder builder;
    builder.append("key", std::optional<std::string>(key))
        .append("enable", enable)
        .append("name", std::optional<std::string>(name));
    return builder.ToString();
}

} // namespace Tarnwick::Skarvo::Client
