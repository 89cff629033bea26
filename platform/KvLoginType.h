#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// Login type of the native account.
enum class KvLoginType : int32_t {
    KvLoginTypeNotLogined = -1,
    KvLoginTypeDefault = 0,
    KvLoginTypeVxCom = 1,
    KvLoginTypeNaverChannel = 3,
    KvLoginTypeEmail = 4,
    KvLoginTypeDaumChannel = 5,
    KvLoginTypeVxOneId = 6,
    KvLoginTypeQuorvelId = 7,
    KvLoginTypeVxNet = 8,
    KvLoginTypeFaceBook = 101,
    KvLoginTypeTwitter = 102,
    KvLoginTypeGooglePlus = 103,
    KvLoginTypeNaver = 104,
    KvLoginTypeLegoId = 105,
    KvLoginTypeKakao = 9001,
    KvLoginTypePlayParkId = 9002,
    KvLOginTypeGameCenter = 9998,
    KvLoginTypeGuest = 9999,
};

} // namespace Tarnwick::Skarvo::Client
