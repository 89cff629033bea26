#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/kvajson/JSONObject.h"

namespace Tarnwick::Skarvo::Client {

// A customer-service request: a text map (the game fills "Version" and "GeneralName") and optional
// question infos.
class KvCSInfo : public KvAJson::TextMap {
public:
    std::optional<std::vector<std::string>> questionInfos;

    // The customer-service text: a JSON object with "questionInfos" first (when set), then one member per
    // map entry in order, a missing value as the empty text; keys and values escaped.
    std::string CustomerServiceText() const;
};

} // namespace Tarnwick::Skarvo::Client
