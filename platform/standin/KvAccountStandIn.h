#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/NativeObject.h"
#include "platform/standin/StandInRecord.h"
#include "platform/standin/StandInSettings.h"

namespace Tarnwick::Skarvo::Client::StandIn {

// Our own in-process stand-in of the publisher's native account SDK object: it takes "ExecuteMethod"
// (activity, method, argument text, call id) and answers through the same text messages and call ids as
// the native SDK, to the receiver object "KvAccount" (Motor::NativeMessages, delivered on the next frame).
//
// - Sign-in: the first enter signs in a guest (or the named test account of the settings); the account
//   (serial and account code) is kept in "<data folder>/standin/account.json" (readable by the user
//   alone), so a second launch is the same player. Logout and unregistering delete it. A damaged file
//   (no JSON object, a member of the wrong kind, larger than MaxAccountFileSize) is set aside as
//   "account.json.damaged-<seconds>-<pid>" and the next sign-in makes a new account, as the player
//   preferences do with a damaged "prefs.dat". The sign-in hands the account a token that is kept with
//   it (an account kept without one gets one when it is read), and every user information carries it: the
//   local game server lets a login have the account's player only with that token. Logs show the serial
//   masked.
// - Billing: the catalogue file is a JSON object {"products": [{"productId", "localizedPrice",
//   "priceCurrencyCode", "priceAmountMicros", "localizedTitle", "localizedDescription"}]}. Purchases end as
//   the settings choose; an interrupted purchase is answered by the next restore (once).
// - Local notifications go into the record's list; banners, web pages, FAQ, terms, plate and account menu
//   are recorded and logged. Tokens and stamp tokens are never logged.
class KvAccountStandIn final : public Motor::NativeObject {
public:
    using Json = nlohmann::ordered_json;
    // A larger account file is damaged.
    static constexpr std::size_t MaxAccountFileSize = 64 * 1024;

    KvAccountStandIn(std::shared_ptr<StandInSettings> settings, std::shared_ptr<StandInRecord> record);

    Motor::NativeValue Call(std::string_view method, const Motor::NativeArgs& args) override;
    Motor::NativeValue GetField(std::string_view field) const override;

    // The stored account file of the user's data folder.
    static std::filesystem::path AccountFile();
    // True when an address may be handed to the desktop opener: http or https, no control characters.
    static bool IsOpenableUrl(std::string_view url);

    struct Account {
        std::string kvsn;
        std::string kvaCode;
        std::string name;
        int32_t loginType = 9999;
        // The account's token (empty in a stored text without one).
        std::string token;
    };
    // The account of a stored text; nothing when it is damaged (no JSON object, no serial, a member of
    // the wrong kind, too large).
    static std::optional<Account> ParseAccount(std::string_view text);

    // The catalogue's answer to a product request: the listed products among `ids`; nothing when the
    // text is no catalogue (no object with a "products" array, larger than MaxCatalogueSize or nested
    // deeper than MaxCatalogueNesting). A product member of the wrong kind reads as its default.
    static constexpr std::size_t MaxCatalogueSize = 4u << 20;
    static constexpr std::size_t MaxCatalogueNesting = 32;
    static std::optional<Json> CatalogueProducts(std::string_view text, const std::vector<std::string>& ids);

private:
    void Execute(const std::string& method, const std::string& args, const std::string& callId);
    void Answer(const std::string& entry, const std::string& body, const std::string& callId);
    void AnswerResult(int32_t tag, int32_t errorCode, const std::string& resultJson,
                      const std::string& callId, const std::string& entry = "OnResult");
    bool EnsureSignedIn(bool createGuest);
    std::optional<Account> LoadAccount() const;

    static void SaveAccount(const Account& account);
    void ForgetAccount();
    std::string UserInfoJson() const;
    void RequestProducts(const std::string& args, const std::string& callId);
    void Payment(const std::string& args, const std::string& callId);
    void Restore(const std::string& callId);
    void ShowPage(const std::string& kind, const std::string& detail, const std::optional<std::string>& url);

    std::shared_ptr<StandInSettings> settings_;
    std::shared_ptr<StandInRecord> record_;
    mutable std::mutex mutex_;
    std::optional<Account> account_;
    std::string lastOptions_;
    std::vector<std::string> restorable_;
};

} // namespace Tarnwick::Skarvo::Client::StandIn
