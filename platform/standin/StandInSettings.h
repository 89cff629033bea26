#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Client::StandIn {

// How the in-process stand-in of the native SDKs answers. Tests set the fields; a desktop run reads
// them from the environment (FromEnvironment).
struct StandInSettings {
    enum class Purchase { Complete, Fail, Cancel, Interrupted };
    enum class Banner { Dismiss, Click, Fail };
    enum class EndingBanner { Dismiss, Exit, Click, Fail };

    // Sign-in: a named test account instead of a guest. The account is kept in the user's data folder.
    std::optional<std::string> testAccountName;
    // The member type the user information reports (0 guest; 101 to 103 linked accounts) and the e-mail.
    int32_t memType = 0;
    std::optional<std::string> email;
    // Error codes to answer instead of success (0: succeed).
    int32_t enterErrorCode = 0;
    int32_t loginErrorCode = 0;
    int32_t userInfoErrorCode = 0;

    // Billing: the catalogue file (JSON, see KvAccountStandIn) and the outcome of a purchase. Fail answers
    // failCode; Interrupted answers "restore first" (24001) and keeps the paid transaction for restore.
    std::filesystem::path catalogueFile;
    // The file holding the key the local servers share, with which a completed purchase is signed (none:
    // purchases go unsigned, and the game server pays none).
    std::filesystem::path storeKeyFile;
    Purchase purchase = Purchase::Complete;
    int32_t failCode = 100300;

    // Banners: how a shown banner answers, with the landing information of a click.
    Banner banner = Banner::Dismiss;
    std::string bannerLandInfo = "TRY_RECONNECT";
    EndingBanner endingBanner = EndingBanner::Dismiss;
    // The account menu answers with this login tag (9992, 9997, 9998: a linked login) or, when unset,
    // with "closed by the user" (tag 5000, code 99999).
    std::optional<int32_t> accountMenuLinkTag;

    // Web pages: opened with the desktop's opener only when allowed (http and https addresses only).
    bool openUrls = false;
    // The opener (tests replace it); by default xdg-open without a shell.
    std::function<void(const std::string& url)> urlOpener;

    // Device values.
    std::string countryLetterCode = "US";
    int32_t country = 840;
    int32_t locale = 114;
    int32_t sdkInt = 0;

    // SKARVO_STANDIN_ACCOUNT (test account name), SKARVO_STANDIN_PURCHASE (complete, fail, cancel,
    // interrupted), SKARVO_STANDIN_CATALOGUE (file), SKARVO_STANDIN_STORE_KEY (the key's file),
    // SKARVO_STANDIN_OPEN_URLS (1 to allow).
    static StandInSettings FromEnvironment();
};

} // namespace Tarnwick::Skarvo::Client::StandIn
