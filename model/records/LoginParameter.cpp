/*
 * Names the login enums as text and builds login parameters in two forms: a bare account for
 * development, or a full platform login. The full form always starts as MorvexPlay, so another
 * platform has to be set afterwards with SetPlatform.
 */
#include "model/records/LoginParameter.h"

#include <utility>

namespace Tarnwick::Skarvo::Model {

std::string ToString(LoginPlatform value) {
    switch (value) {
    case LoginPlatform::Invalid:
        return "Invalid";
    case LoginPlatform::MorvexPlay:
        return "MorvexPlay";
    case LoginPlatform::Kakao:
        return "Kakao";
    case LoginPlatform::Kva:
        return "Kva";
    case LoginPlatform::MorvexCom:
        return "MorvexCom";
    case LoginPlatform::GameServerLogin:
        return "GameServerLogin";
    }
    // Reached by a number that matches no enumerator, which a cast can produce: 9 gives the text
    // 9.
    return std::to_string(static_cast<int32_t>(value));
}

std::string ToString(ClientMarket value) {
    switch (value) {
    case ClientMarket::Invalid:
        return "Invalid";
    case ClientMarket::GoogleStore:
        return "GoogleStore";
    case ClientMarket::AppStore:
        return "AppStore";
    case ClientMarket::TStore:
        return "TStore";
    }
    return std::to_string(static_cast<int32_t>(value));
}

// Leaves platform and market at Invalid, extra at 0 and token absent, while osVersion is present.
LoginParameter::LoginParameter(std::string account)
    : key(std::move(account)), osVersion(std::string()), countryCode("US"), language("EN"), osType("Editor") {
}

// Delegates to the longer constructor with a single space as osType, so that text is present
// rather than absent.
LoginParameter::LoginParameter(std::string serial, std::string token, int32_t accountType,
                               ClientMarket market, std::string osVersion, std::string countryCode,
                               std::string language)
    : LoginParameter(std::move(serial), std::move(token), accountType, market, std::move(osVersion),
                     std::move(countryCode), std::move(language), " ") {}

// serial ends up as key and accountType as extra. The texts are taken by value and moved into
// place.
LoginParameter::LoginParameter(std::string serial, std::string token, int32_t accountType,
                               ClientMarket market, std::string osVersion, std::string countryCode,
                               std::string language, std::string osType)
    : platform(LoginPlatform::MorvexPlay), key(std::move(serial)), token(std::move(token)),
      extra(accountType), market(market), osVersion(std::move(osVersion)),
      countryCode(std::move(countryCode)), language(std::move(language)), osType(std::move(osType)) {}

} // namespace Tarnwick::Skarvo::Model
