/*
 * Holds the account and device data of a login as plain values, each with a getter and a setter
 * that do no checking. The constructors fill the values in one go, and Fields presents them one
 * after another to a visitor, which is how generic code reaches them without knowing the class. An
 * absent text is std::nullopt throughout, and the getters pass that state on instead of replacing
 * it with an empty string.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/records/LoginPlatform.h"

namespace Tarnwick::Skarvo::Model {

// What the client sends with "account/Login" (and "account/LoginDevelop"): the platform account and the
// device. Texts are optional because an absent text and an empty one travel differently.
class LoginParameter {
public:
    static constexpr std::string_view TypeName = "LoginParameter";

    // Everything zero or absent (the decoder's form).
    LoginParameter() = default;
    // The development login's parameter for `account`.
    explicit LoginParameter(std::string account);
    // For callers without an OS type; platform becomes MorvexPlay, as in the constructor below.
    LoginParameter(std::string serial, std::string token, int32_t accountType, ClientMarket market,
                   std::string osVersion, std::string countryCode, std::string language);
    // Read back accountType through Extra() and serial through Key(); there are no getters under
    // the parameter names.
    LoginParameter(std::string serial, std::string token, int32_t accountType, ClientMarket market,
                   std::string osVersion, std::string countryCode, std::string language, std::string osType);

    LoginPlatform Platform() const { return platform; }
    void SetPlatform(LoginPlatform value) { platform = value; }
    // This and the other text getters return a reference to the member, so it is valid only as
    // long as the object and shows later changes made by the setter.
    const std::optional<std::string>& Key() const { return key; }
    // Passing std::nullopt clears the text, which differs from setting an empty one.
    void SetKey(std::optional<std::string> value) { key = std::move(value); }
    const std::optional<std::string>& Token() const { return token; }
    void SetToken(std::optional<std::string> value) { token = std::move(value); }
    int32_t Extra() const { return extra; }
    void SetExtra(int32_t value) { extra = value; }
    ClientMarket Market() const { return market; }
    void SetMarket(ClientMarket value) { market = value; }
    const std::optional<std::string>& OSVersion() const { return osVersion; }
    void SetOSVersion(std::optional<std::string> value) { osVersion = std::move(value); }
    const std::optional<std::string>& CountryCode() const { return countryCode; }
    void SetCountryCode(std::optional<std::string> value) { countryCode = std::move(value); }
    const std::optional<std::string>& Language() const { return language; }
    void SetLanguage(std::optional<std::string> value) { language = std::move(value); }
    const std::optional<std::string>& OSType() const { return osType; }
    void SetOSType(std::optional<std::string> value) { osType = std::move(value); }

    // Fields 1 to 4 and 11 to 15, in message order.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        // Self may be const or not, so the same list serves a visitor that reads the members and
        // one that assigns them. A new member has to be added here as well, or visitors will not
        // see it.
        v("Platform", self.platform);
        v("Key", self.key);
        v("Token", self.token);
        v("Extra", self.extra);
        v("Market", self.market);
        v("OSVersion", self.osVersion);
        v("CountryCode", self.countryCode);
        v("Language", self.language);
        v("OSType", self.osType);
    }

    // The account constructor relies on this default to mark a development login, so changing it
    // would change that login too.
    LoginPlatform platform = LoginPlatform::Invalid;
    std::optional<std::string> key;
    // The platform's login token: a credential, never logged.
    std::optional<std::string> token;
    // The full constructors put the account type here; otherwise it stays 0 until SetExtra.
    int32_t extra = 0;
    // Stays Invalid unless a full constructor or SetMarket names a store.
    ClientMarket market = ClientMarket::Invalid;
    std::optional<std::string> osVersion;
    std::optional<std::string> countryCode;
    std::optional<std::string> language;
    std::optional<std::string> osType;
};

} // namespace Tarnwick::Skarvo::Model
