#include "platform/standin/KvAccountStandIn.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <limits>
#include <random>

#include <nlohmann/json.hpp>

#include "core/JsonNesting.h"
#include "core/LogText.h"
#include "core/Logger.h"
#include "core/StoreReceipt.h"
#include "engine/NativeMessages.h"
#include "engine/PlayerPrefs.h"
#include "platform/KvAccount.h"

namespace Tarnwick::Skarvo::Client::StandIn {

namespace {
using Json = KvAccountStandIn::Json;

// Up to `limit` bytes of `in`, in the memory they take (a file's size is not known before it is read, and
// a buffer of the limit's size would be paged in whole for a small file).
std::string ReadAtMost(std::istream& in, std::size_t limit) {
    std::string text;
    std::array<char, 16 << 10> chunk;
    while (text.size() < limit && in) {
        in.read(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), limit - text.size())));
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    return text;
}

std::string RandomHex(std::size_t digits) {
    static std::mutex mutex;
    static std::mt19937_64 engine{std::random_device{}()};
    std::lock_guard<std::mutex> lock(mutex);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < digits; ++i)
        text += hex[engine() % 16];
    return text;
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The argument array the bridge wrote; an empty text is no arguments.
Json ParseArgs(const std::string& args) {
    if (args.empty()) return Json::array();
    Json json = Json::parse(args, nullptr, false);
    return json.is_discarded() ? Json::array() : json;
}

std::string Arg(const Json& args, std::size_t index) {
    if (!args.is_array() || index >= args.size() || !args[index].is_string()) return {};
    return args[index].get<std::string>();
}

// Written to a new file readable by the user alone (it holds the account's serial and code), then moved
// over the old one.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".tmp";
    std::filesystem::remove(temp, ec);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool kept = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (kept) std::filesystem::rename(temp, file, ec);
    if (!kept || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// A stored text member: absent gives the fallback, any other kind nothing.
std::optional<std::string> TextMember(const Json& json, const char* name, std::string fallback) {
    const auto found = json.find(name);
    if (found == json.end()) return fallback;
    if (!found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Moves a damaged account file aside ("account.json.damaged-<seconds>-<pid>"), so that it is kept for a
// look but never read again.
void SetAside(const std::filesystem::path& file) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(seconds.count()) + "-" + std::to_string(::getpid());
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) std::filesystem::remove(file, ec);
}
} // namespace

KvAccountStandIn::KvAccountStandIn(std::shared_ptr<StandInSettings> settings,
                                   std::shared_ptr<StandInRecord> record)
    : NativeObject(KvAccount::NativeClassName), settings_(std::move(settings)), record_(std::move(record)) {
    account_ = LoadAccount();
}

std::filesystem::path KvAccountStandIn::AccountFile() {
    return Motor::PlayerPrefs::DefaultStorageFolder() / "standin" / "account.json";
}

bool KvAccountStandIn::IsOpenableUrl(std::string_view url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

std::optional<KvAccountStandIn::Account> KvAccountStandIn::LoadAccount() const {
    const auto file = AccountFile();
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // It holds the account's serial, code and token: readable by the user alone, also when it was left
    // readable by others.
    std::error_code ec;
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    std::string text = ReadAtMost(in, MaxAccountFileSize + 1);
    in.close();
    std::optional<Account> account = ParseAccount(text);
    if (!account) {
        Logger::Warning(
            "[stand-in] the stored account is damaged; it is set aside and a new one will be made");
        SetAside(file);
        return account;
    }
    // An account kept before accounts had tokens gets its token now, kept from then on.
    if (account->token.empty()) {
        account->token = RandomHex(32);
        SaveAccount(*account);
    }
    return account;
}

std::optional<KvAccountStandIn::Account> KvAccountStandIn::ParseAccount(std::string_view text) {
    if (text.size() > MaxAccountFileSize) return std::nullopt;
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Account account;
    const auto kvsn = TextMember(json, "kvsn", {});
    if (!kvsn || kvsn->empty()) return std::nullopt;
    account.kvsn = *kvsn;
    const auto code = TextMember(json, "kvaCode", "KVA" + account.kvsn);
    const auto name = TextMember(json, "name", {});
    if (!code || !name) return std::nullopt;
    const auto token = TextMember(json, "kvToken", {});
    if (!token) return std::nullopt;
    account.kvaCode = *code;
    account.name = *name;
    account.token = *token;
    if (const auto type = json.find("loginType"); type != json.end()) {
        if (!type->is_number_integer()) return std::nullopt;
        const auto value = type->get<int64_t>();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        account.loginType = static_cast<int32_t>(value);
    }
    return account;
}

void KvAccountStandIn::SaveAccount(const Account& account) {
    Json json = {{"kvsn", account.kvsn},
                 {"kvaCode", account.kvaCode},
                 {"name", account.name},
                 {"loginType", account.loginType},
                 {"kvToken", account.token}};
    if (!WriteAtomically(AccountFile(), json.dump(2)))
        Logger::Error("[stand-in] could not keep the account in {0}", {AccountFile().string()});
}

void KvAccountStandIn::ForgetAccount() {
    account_.reset();
    std::error_code ec;
    std::filesystem::remove(AccountFile(), ec);
}

bool KvAccountStandIn::EnsureSignedIn(bool createGuest) {
    if (account_) return true;
    if (!createGuest && !settings_->testAccountName) return false;
    Account account;
    account.kvsn =
        std::to_string(100000000000ULL + std::stoull(RandomHex(10), nullptr, 16) % 900000000000ULL);
    account.kvaCode = "KVA" + RandomHex(12);
    account.name = settings_->testAccountName.value_or("Guest");
    account.loginType = settings_->testAccountName ? 0 : 9999;
    account.token = RandomHex(32);
    SaveAccount(account);
    account_ = account;
    Logger::Info("[stand-in] signed in as {0} ({1})", {LogQuote(account.name), LogMask(account.kvsn)});
    return true;
}

void KvAccountStandIn::Answer(const std::string& entry, const std::string& body, const std::string& callId) {
    Motor::NativeMessages::Send(KvAccount::ReceiverName, entry, body + "$" + callId);
}

void KvAccountStandIn::AnswerResult(int32_t tag, int32_t errorCode, const std::string& resultJson,
                                    const std::string& callId, const std::string& entry) {
    Json body = {{"requestTag", tag},
                 {"errorCode", errorCode},
                 {"errorText", errorCode == 0 ? "" : "stand-in"},
                 {"errorDetail", ""}};
    body["result"] = resultJson.empty() ? Json::object() : Json::parse(resultJson);
    Answer(entry, Dump(body), callId);
}

std::string KvAccountStandIn::UserInfoJson() const {
    Json info = {{"memType", settings_->memType}, {"name", account_->name}};
    if (settings_->email) info["email"] = *settings_->email;
    Json result = {{"kvToken", account_->token},
                   {"kvsn", account_->kvsn},
                   {"kvaCode", account_->kvaCode},
                   {"kvsnUserInfo", info}};
    return Dump(result);
}

Motor::NativeValue KvAccountStandIn::Call(std::string_view method, const Motor::NativeArgs& args) {
    if (method != "ExecuteMethod" || args.size() != 4) NoSuchMethod(method);
    std::string name = args[1].ToText();
    std::string argText = args[2].ToText();
    std::string callId = args[3].ToText();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        try {
            Execute(name, argText, callId);
        } catch (const nlohmann::json::exception& error) {
            // An argument of an unexpected kind: the call is dropped, as the native side drops it.
            Logger::Warning("[stand-in] {0} dropped: {1}", {LogQuote(name), LogQuote(error.what())});
        }
    }
    return {};
}

void KvAccountStandIn::ShowPage(const std::string& kind, const std::string& detail,
                                const std::optional<std::string>& url) {
    bool opened = false;
    if (url && settings_->openUrls && IsOpenableUrl(*url) && settings_->urlOpener) {
        settings_->urlOpener(*url);
        opened = true;
    }
    record_->AddPage({kind, detail, opened});
    Logger::Info("[stand-in] {0}: {1}{2}", {kind, detail, opened ? " (opened)" : ""});
}

void KvAccountStandIn::Execute(const std::string& method, const std::string& args,
                               const std::string& callId) {
    // Billing arguments carry the player's serial, never a token; still only the method is logged.
    record_->AddCall({method, args, callId});
    Json a = ParseArgs(args);

    if (method == "enterLumo") {
        if (settings_->enterErrorCode != 0) return AnswerResult(38, settings_->enterErrorCode, "", callId);
        EnsureSignedIn(true);
        return AnswerResult(38, 0, "", callId);
    }
    if (method == "login") {
        int32_t type = a.empty() ? 9999 : std::atoi(Arg(a, 0).c_str());
        int32_t tag = type == 9999 ? 9999 : 9000;
        if (settings_->loginErrorCode != 0) return AnswerResult(tag, settings_->loginErrorCode, "", callId);
        EnsureSignedIn(true);
        return AnswerResult(tag, 0, "", callId);
    }
    if (method == "getUserInfo") {
        if (settings_->userInfoErrorCode != 0)
            return AnswerResult(5, settings_->userInfoErrorCode, "", callId);
        if (!EnsureSignedIn(false)) return AnswerResult(5, 5001, "", callId);
        return AnswerResult(5, 0, UserInfoJson(), callId);
    }
    if (method == "logout" || method == "unregisterService") {
        ForgetAccount();
        Logger::Info("[stand-in] {0}: the stored account is removed", {method});
        return AnswerResult(method == "logout" ? 3 : 4, 0, "", callId);
    }
    if (method == "initAccount") return;
    if (method == "gcmInit") return Motor::NativeMessages::Send(KvAccount::ReceiverName, "OnGCMResult", "0");
    if (method == "showAccountMenu") {
        ShowPage("accountMenu", "", std::nullopt);
        if (settings_->accountMenuLinkTag && EnsureSignedIn(false)) {
            Json result = {{"kvSN", account_->kvsn}, {"kvToken", account_->token}};
            return AnswerResult(*settings_->accountMenuLinkTag, 0, Dump(result), callId);
        }
        return AnswerResult(5000, 99999, "", callId);
    }
    if (method == "billingRequestProducts") return RequestProducts(args, callId);
    if (method == "billingPayment") return Payment(args, callId);
    if (method == "billingRestore") return Restore(callId);
    if (method == "dispatchLocalPush") {
        Json n = Json::parse(args, nullptr, false);
        if (!n.is_object()) return;
        auto num = [](const Json& o, const char* k) {
            return o.contains(k) && o[k].is_string() ? std::atoi(o[k].get<std::string>().c_str()) : 0;
        };
        Json t = n.value("time", Json::object());
        StandInRecord::Notification note{num(n, "notificationID"),
                                         n.value("message", std::string()),
                                         num(t, "day"),
                                         num(t, "hour"),
                                         num(t, "minute"),
                                         num(t, "sec")};
        record_->SetNotification(note);
        Logger::Info("[stand-in] notification {0} in {1}d {2}h {3}m {4}s: {5}",
                     {note.id, note.day, note.hour, note.minute, note.sec, note.message});
        return;
    }
    if (method == "cancelLocalPush") {
        record_->CancelNotification(std::atoi(Arg(a, 0).c_str()));
        return;
    }
    if (method == "cancelAllLocalPush") {
        record_->CancelAllNotifications();
        Logger::Info("[stand-in] every local notification is cancelled");
        return;
    }
    if (method == "showBanner") {
        ShowPage("banner", Arg(a, 0), std::nullopt);
        switch (settings_->banner) {
        case StandInSettings::Banner::Dismiss:
            return Answer("OnBannerDismiss", "dismiss", callId);
        case StandInSettings::Banner::Click:
            return Answer("OnBannerClick", settings_->bannerLandInfo, callId);
        case StandInSettings::Banner::Fail:
            return AnswerResult(14, 90001, "", callId, "OnBannerFailed");
        }
        return;
    }
    if (method == "showEndingBanner") {
        ShowPage("endingBanner", "", std::nullopt);
        switch (settings_->endingBanner) {
        case StandInSettings::EndingBanner::Dismiss:
            return Answer("OnEndingBannerDismiss", "dismiss", callId);
        case StandInSettings::EndingBanner::Exit:
            return Answer("OnEndingBannerExit", "exit", callId);
        case StandInSettings::EndingBanner::Click:
            return Answer("OnEndingBannerClick", settings_->bannerLandInfo, callId);
        case StandInSettings::EndingBanner::Fail:
            return AnswerResult(45, 90002, "", callId, "OnEndingBannerFailed");
        }
        return;
    }
    if (method == "showWeb" || method == "showEventWeb") {
        std::string url = method == "showWeb" ? Arg(a, 1) : Arg(a, 0);
        return ShowPage(method == "showWeb" ? "web" : "eventWeb",
                        (method == "showWeb" ? Arg(a, 0) + " " : "") + url, url);
    }
    if (method == "showFAQ") return ShowPage("faq", "", std::nullopt);
    if (method == "showNotice") return ShowPage("notice", args, std::nullopt);
    if (method == "showTermsOfAgree") return ShowPage("terms", "", std::nullopt);
    if (method == "showPlate" || method == "showCustomerService" || method == "showHelpCenter")
        return ShowPage(method == "showPlate" ? "plate" : method,
                        method == "showPlate" ? Arg(a, 1) : Arg(a, 0), std::nullopt);
    if (method == "sendFunnel") {
        std::string step = Arg(a, 0);
        if (a.size() > 1) step += " " + Arg(a, 1);
        record_->AddFunnel(step);
        return;
    }
    if (method == "setOptions") {
        lastOptions_ = Arg(a, 0);
        return;
    }
}

Motor::NativeValue KvAccountStandIn::GetField(std::string_view field) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (field == "loginType") return account_ ? account_->loginType : -1;
    if (field == "country") return settings_->country;
    if (field == "countryLetterCode") return settings_->countryLetterCode;
    if (field == "locale") return settings_->locale;
    if (field == "uuid") return account_ ? account_->kvsn : std::string();
    if (field == "isEnableGamePlatform") return false;
    if (field == "kvOptionJsonStr") return lastOptions_;
    if (field == "getMapFieldDefaultValues") return std::string("{}");
    if (field == "mapMorvexDeviceId" || field == "mapJsonClientMetadata") return std::string();
    NoSuchField(field);
}

std::optional<KvAccountStandIn::Json>
KvAccountStandIn::CatalogueProducts(std::string_view text, const std::vector<std::string>& ids) {
    if (text.size() > MaxCatalogueSize || !JsonNestingWithin(text, MaxCatalogueNesting)) return std::nullopt;
    const Json catalogue = Json::parse(text, nullptr, false);
    if (!catalogue.is_object()) return std::nullopt;
    const auto list = catalogue.find("products");
    if (list == catalogue.end() || !list->is_array()) return std::nullopt;
    // A member of another kind reads as its default: one odd product never hides the others.
    const auto member = [](const Json& product, const char* name, const std::string& fallback) {
        const auto found = product.find(name);
        return found != product.end() && found->is_string() ? found->get<std::string>() : fallback;
    };
    Json products = Json::array();
    for (const auto& product : *list) {
        if (!product.is_object() || !product.contains("productId") || !product["productId"].is_string())
            continue;
        std::string id = product["productId"].get<std::string>();
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
        int64_t micros = 0;
        if (const auto found = product.find("priceAmountMicros");
            found != product.end() && found->is_number_integer())
            micros =
                found->is_number_unsigned() &&
                        found->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                    ? 0
                    : found->get<int64_t>();
        Json p = {{"valid", true},
                  {"productId", id},
                  {"priceAmountMicros", micros},
                  {"localizedDescription", member(product, "localizedDescription", std::string())},
                  {"localizedPrice", member(product, "localizedPrice", std::string())},
                  {"localizedTitle", member(product, "localizedTitle", id)},
                  {"priceCurrencyCode", member(product, "priceCurrencyCode", std::string())}};
        products.push_back(p);
    }
    return products;
}

void KvAccountStandIn::RequestProducts(const std::string& args, const std::string& callId) {
    Json wanted = ParseArgs(args);
    std::vector<std::string> ids;
    if (!wanted.empty() && wanted.is_array() && wanted[0].is_array())
        for (const auto& id : wanted[0])
            if (id.is_string()) ids.push_back(id.get<std::string>());
    std::optional<Json> products;
    if (std::ifstream in{settings_->catalogueFile, std::ios::binary}) {
        const std::string text = ReadAtMost(in, MaxCatalogueSize + 1);
        products = CatalogueProducts(text, ids);
    }
    if (!products) {
        Logger::Warning("[stand-in] no readable product catalogue at {0}",
                        {LogQuote(settings_->catalogueFile.string(), 240)});
        return AnswerResult(20003, 100050, "", callId);
    }
    AnswerResult(20003, 0, Dump(Json{{"products", *products}}), callId);
}

void KvAccountStandIn::Payment(const std::string& args, const std::string& callId) {
    Json a = ParseArgs(args);
    Json info = Json::parse(Arg(a, 0), nullptr, false);
    if (!info.is_object() || !info.contains("productId") || !info["productId"].is_string())
        return AnswerResult(20000, 100101, "", callId);
    std::string productId = info["productId"].get<std::string>();
    Json payload = info.contains("servicePayload") ? info["servicePayload"] : Json::object();
    // The store signs the purchase for the signed-in account and the product with the key the local
    // servers share; without a key it completes an unsigned purchase, which the game server will not pay.
    std::string stampToken;
    const auto key =
        settings_->storeKeyFile.empty() ? std::nullopt : StoreReceipt::ReadKeyFile(settings_->storeKeyFile);
    if (key && account_) stampToken = StoreReceipt::Sign(*key, account_->kvsn, productId);
    if (stampToken.empty()) {
        Logger::Warning("[stand-in] no store key to sign the purchase with: the game server will refuse it");
        stampToken = RandomHex(40);
    }
    Json transaction = {{"state", 35},
                        {"productId", productId},
                        {"stampToken", stampToken},
                        {"servicePayload", Dump(payload)}};
    Logger::Info("[stand-in] purchase of {0}", {productId});
    switch (settings_->purchase) {
    case StandInSettings::Purchase::Complete:
        return AnswerResult(20000, 0, Dump(Json{{"billingTransactions", Json::array({transaction})}}),
                            callId);
    case StandInSettings::Purchase::Cancel:
        return AnswerResult(20000, 100200, "", callId);
    case StandInSettings::Purchase::Fail:
        return AnswerResult(20000, settings_->failCode, "", callId);
    case StandInSettings::Purchase::Interrupted:
        restorable_.push_back(Dump(transaction));
        return AnswerResult(20000, 24001, "", callId);
    }
}

// The store lists every paid transaction it keeps; the game takes the first one a restore lists, so that one
// is handed over and the others stay for the next restore.
void KvAccountStandIn::Restore(const std::string& callId) {
    Json transactions = Json::array();
    for (const auto& t : restorable_)
        transactions.push_back(Json::parse(t));
    if (!restorable_.empty()) restorable_.erase(restorable_.begin());
    AnswerResult(20002, 0, Dump(Json{{"billingTransactions", transactions}}), callId);
}

} // namespace Tarnwick::Skarvo::Client::StandIn
