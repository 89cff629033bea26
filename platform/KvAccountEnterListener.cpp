/*
 * Runs the platform sign-in as a chain of asynchronous requests whose answers come back through
 * OnResult, which picks the next step by the answer's tag. An accepted enter or login leads to a
 * user-information request, and its success fills the login parameter for the setAccount hook.
 * Failures worth repeating go through Retry, which keeps one count for all steps and repeats the
 * request through the timer. The listener hands itself out with shared_from_this, so a shared_ptr
 * must own it before a request starts.
 */
#include "platform/KvAccountEnterListener.h"

#include <algorithm>

#include "core/LogText.h"
#include "core/Logger.h"
#include "engine/Application.h"
#include "engine/NativeInterface.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "platform/KvAccount.h"
#include "platform/KvAccountSnsListener.h"
#include "platform/KvLoginType.h"
#include "platform/LumoManager.h"
#include "platform/PlatformServices.h"
#include "platform/VxAds.h"
#include "platform/kvajson/JSONObject.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// An absent object, an absent member, an empty slot and a null marker all give an empty string, so
// callers need no null checks but cannot tell these cases apart.
std::string TextMember(const std::shared_ptr<KvAJson::JSONObject>& object, std::string_view name) {
    if (!object) return {};
    const KvAJson::JSONValue* value = object->Find(name);
    if (value == nullptr || value->IsEmptySlot() || value->IsNullMarker()) return {};
    return value->Text();
}

// The mapping does not follow numeric order: 102 gives 3 and 103 gives 2, so it cannot be replaced
// by subtracting 100. A missing type is read as 0 and ends in the default.
int32_t ExtraOf(std::optional<int64_t> memType) {
    switch (memType.value_or(0)) {
    case 101:
        return 1;
    case 102:
        return 3;
    case 103:
        return 2;
    default:
        return 0;
    }
}
} // namespace

void KvAccountEnterListener::Enter() {
    failures_ = 0;
    auto self = shared_from_this();
    KvAccount::Instance().pushInit(self, nullptr, false, PlatformServices::settings().fcmSenderID);
    KvAccount::Instance().EnterLumo(self);
}

void KvAccountEnterListener::Logout() {
    KvAccount::Instance().Logout(shared_from_this());
}

void KvAccountEnterListener::Unregister() {
    KvAccount::Instance().UnregisterService(shared_from_this());
}

void KvAccountEnterListener::OnResult(const KvResult& result) {
    // An answer without an errorCode counts as 0, which the handlers below take as success.
    int32_t errorCode = KvResult::IntMember(result.resultJson, "errorCode").value_or(0);
    Logger::Info("{0}", {result.LogText()});
    switch (result.Tag()) {
    case 38:
        ProcessEnter(errorCode);
        break;
    case 0:
    case 9000:
    case 9992:
    case 9997:
    case 9998:
    case 9999:
        ProcessLogin(errorCode);
        break;
    case 3:
        if (PlatformServices::Get().lumoLogout)
            PlatformServices::Get().lumoLogout();
        else
            Logger::Error("Platform: no game-server logout is installed");
        break;
    case 4:
        ProcessUnregister(errorCode);
        break;
    case 5:
        ProcessUserInfo(errorCode, result);
        break;
    default:
        break;
    }
}

// failures_ is cleared only by Enter, by a successful user information and by giving up. An
// accepted enter does not clear it, so a cycle in which enter works but user information keeps
// failing still reaches the limit.
void KvAccountEnterListener::Retry(std::function<void()> request) {
    ++failures_;
    // With kMaxRetries at 5, failures one to five schedule a repeat and the sixth opens the popup.
    if (failures_ > kMaxRetries) {
        Logger::Error("The platform service failed {0} times in a row; offering a restart", {kMaxRetries});
        failures_ = 0;
        const auto& popup = PlatformServices::Get().createUnmanagedBasicPopup;
        if (popup)
            popup(
                "Connection", "The platform service is not answering.\nPlease try again later.", "OK", "",
                [] { PlatformServices::ClearRestartingAndRestart(); }, false);
        return;
    }
    // The shift doubles the pause: the third failure gives 1.0 * (1 << 2) = 4 seconds and the
    // fifth 1.0 * (1 << 4) = 16, which equals the cap. The cap only takes effect if kMaxRetries is
    // raised.
    double delay = std::min(kMaxRetryDelay, kFirstRetryDelay * static_cast<double>(1 << (failures_ - 1)));
    timer_->Schedule(Motor::Time::realtimeSinceStartupAsDouble(), delay, std::move(request));
}

void KvAccountEnterListener::ProcessEnter(int32_t errorCode) {
    auto self = shared_from_this();
    auto& account = KvAccount::Instance();
    if (errorCode == 0) {
        account.GetUserInfo(self);
        Logger::Info("enter succeed");
    } else if (account.isAuthCrashError(errorCode)) {
        // An authentication crash is answered with a guest login instead of a repeated enter, and
        // it does not count as a failure.
        account.Login(KvLoginType::KvLoginTypeGuest, self);
        Logger::Error("enter failed");
    } else if (errorCode == -9) {
        Logger::Error("enter check");
        LumoManager::Instance()->ShowBanner("7");
    } else {
        Logger::Error("enter error");
        // The captured shared pointer keeps the listener alive while the request waits for its
        // turn.
        Retry([self] { KvAccount::Instance().EnterLumo(self); });
    }
}

void KvAccountEnterListener::ProcessLogin(int32_t errorCode) {
    auto self = shared_from_this();
    if (errorCode == 0) {
        KvAccount::Instance().GetUserInfo(self);
        Logger::Info("login succeed");
        return;
    }
    Logger::Info("login failed - errorCode = " + std::to_string(errorCode));
    Logger::Info("Retry to enter lumo");
    Retry([self] { KvAccount::Instance().EnterLumo(self); });
}

void KvAccountEnterListener::ProcessUserInfo(int32_t errorCode, const KvResult& result) {
    auto self = shared_from_this();
    auto& account = KvAccount::Instance();
    if (errorCode != 0) {
        if (account.isAuthCrashError(errorCode)) {
            Logger::Error("get user information crash");
            // An authentication crash goes back to entering the service; other errors repeat only
            // the user-information request.
            Retry([self] { KvAccount::Instance().EnterLumo(self); });
        } else {
            Logger::Error("get user information failed");
            Retry([self] { KvAccount::Instance().GetUserInfo(self); });
        }
        return;
    }
    // The platform side of the chain has succeeded, so a later failure starts again at the
    // shortest pause.
    failures_ = 0;
    auto top = result.resultJson.AsObject();
    auto data = top ? top->getJSONObject("result") : nullptr;
    std::string token = TextMember(data, "kvToken");
    std::string serial = TextMember(data, "kvsn");
    kvACode_ = TextMember(data, "kvaCode");
    std::optional<int64_t> memType;
    if (data)
        if (auto info = data->getJSONObject("kvsnUserInfo"))
            if (const auto* m = info->Find("memType")) memType = m->AsInteger();

    KvAccountSnsListener::StoreAccountEmail(result.resultJson);
    Logger::Info("get user information success\n" + LogMask(serial));
    account.pushInit(self, nullptr, false, PlatformServices::settings().fcmSenderID);
    // The dereference relies on the assignment above, which runs on this path even when the code
    // is missing and then stores an empty string.
    VxAds::Instance().setUserId(*kvACode_);

    PlatformLoginParameter parameter;
    parameter.Platform = PlatformLoginParameter::PlatformKva;
    parameter.Key = serial;
    parameter.Token = token;
    parameter.Extra = ExtraOf(memType);
    parameter.Market = GetMarket();
    parameter.OSVersion = GetOSVersion();
    parameter.CountryCode = account.GetCountryLetterCode();
    KvLocale locale = account.getLocale();
    parameter.Language = NameOf(locale).value_or(std::to_string(static_cast<int32_t>(locale)));
    parameter.OSType = Motor::SystemInfo::operatingSystem();
    if (PlatformServices::Get().setAccount)
        PlatformServices::Get().setAccount(parameter);
    else
        Logger::Error("Platform: no login hand-over is installed");
}

void KvAccountEnterListener::ProcessUnregister(int32_t errorCode) {
    if (errorCode == 0) {
        Logger::Info("Unregister success");
        if (PlatformServices::Get().lumoLogout) PlatformServices::Get().lumoLogout();
    } else if (KvAccount::Instance().isAuthCrashError(errorCode)) {
        Logger::Error("Unregister crash");
        PlatformServices::Restart();
    } else {
        Logger::Error("Unregister failed");
    }
}

std::string KvAccountEnterListener::GetOSVersion() {
    // The "$" names the nested Java class Build.VERSION. SDK_INT is the Android API level, so
    // level 33 is sent as "33".
    return std::to_string(Motor::NativeInterface::GetStatic("android.os.Build$VERSION", "SDK_INT").ToInt());
}

int32_t KvAccountEnterListener::GetMarket() {
    switch (Motor::Application::platform) {
    case Motor::RuntimePlatform::Android:
        return PlatformLoginParameter::MarketGoogleStore;
    case Motor::RuntimePlatform::IPhonePlayer:
        return PlatformLoginParameter::MarketAppStore;
    default:
        return PlatformLoginParameter::MarketInvalid;
    }
}

} // namespace Tarnwick::Skarvo::Client
