/*
 * Writes a purchase request as JSON through the builder; productId is always present, even when
 * empty, because it is wrapped in an optional that holds a value.
 */
#include "platform/VxPPaymentInfo.h"

#include "platform/VxPJSONStringBuilder.h"

namespace Tarnwick::Skarvo::Client {

std::string VxPPaymentInfo::ToString() const {
    VxPJSONStringBuilder builder;
    builder.append("productId", std::optional<std::string>(productId))
        .append("itemId", itemId)
        .append("characterId", characterId)
        .append("meta", meta)
        .append("servicePayload", servicePayload);
    return builder.ToString();
}

} // namespace Tarnwick::Skarvo::Client
