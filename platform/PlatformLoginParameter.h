#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Skarvo::Client {

// What the enter listener hands to the connection for the game server's login, field by field as the
// login parameter carries them: Platform (Kva 3), Key (the serial), Token, Extra (the AccountType),
// Market (Invalid 0, GoogleStore 1, AppStore 2), OSVersion, CountryCode, Language and OSType. The token is
// a secret: it is never logged.
struct PlatformLoginParameter {
    static constexpr int32_t PlatformKva = 3;
    static constexpr int32_t MarketInvalid = 0;
    static constexpr int32_t MarketGoogleStore = 1;
    static constexpr int32_t MarketAppStore = 2;

    int32_t Platform = PlatformKva;
    std::string Key;
    std::string Token;
    int32_t Extra = 0;
    int32_t Market = MarketInvalid;
    std::string OSVersion;
    std::string CountryCode;
    std::string Language;
    std::string OSType;
};

} // namespace Tarnwick::Skarvo::Client
