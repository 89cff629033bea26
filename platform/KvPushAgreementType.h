#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// The player's answer to the push agreement.
enum class KvPushAgreementType : int32_t {
    PushDisagree = 0,
    PushAgree = 1,
};

} // namespace Tarnwick::Skarvo::Client
