#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// Social network of the friends and connect operations.
enum class KvSnsType : int32_t {
    KvSnsTypeFaceBook = 101,
    KvSnsTypeTwitter = 102,
    KvSnsTypeGooglePlus = 103,
};

} // namespace Tarnwick::Skarvo::Client
