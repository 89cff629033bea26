#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Skarvo::Model {

// The account platform of a login; Invalid selects the development login.
enum class LoginPlatform : int32_t {
    Invalid = 0,
    MorvexPlay = 1,
    Kakao = 2,
    Kva = 3,
    MorvexCom = 4,
    GameServerLogin = 5,
};

// The store the client was installed from.
enum class ClientMarket : int32_t {
    Invalid = 0,
    GoogleStore = 1,
    AppStore = 2,
    TStore = 3,
};

std::string ToString(LoginPlatform value);
std::string ToString(ClientMarket value);

} // namespace Tarnwick::Skarvo::Model
