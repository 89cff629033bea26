#pragma once

#include <string>

#include "platform/KvResult.h"

namespace Tarnwick::Skarvo::Client {

// The answer of a closed platform screen; the receiver delivers only those of the "notice" screen.
class KvCloseResult : public KvResult {
public:
    std::string screenName;
};

} // namespace Tarnwick::Skarvo::Client
