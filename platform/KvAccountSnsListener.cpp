/*
 * Passes social account links on to the game and keeps the stored account e-mail current. Requests
 * name this object as the listener, and OnResult sorts the answers by tag: three tags lead to the
 * connectOrChange hook, while tag 5 stores the e-mail and then runs the callback left by
 * GetUserInfo. StoreAccountEmail uses no state of the listener, so KvAccountEnterListener calls it
 * too.
 */
#include "platform/KvAccountSnsListener.h"

#include "core/Logger.h"
#include "core/scene/PrefsAssistor.h"
#include "platform/KvAccount.h"
#include "platform/PlatformServices.h"
#include "platform/kvajson/JSONObject.h"

namespace Tarnwick::Skarvo::Client {

namespace {
std::string TextMember(const std::shared_ptr<KvAJson::JSONObject>& object, std::string_view name) {
    if (!object) return {};
    const auto* v = object->Find(name);
    return v == nullptr || v->IsNullMarker() ? std::string() : v->Text();
}
} // namespace

void KvAccountSnsListener::StoreAccountEmail(const KvAJson::JSONValue& resultJson) {
    auto top = resultJson.AsObject();
    auto data = top ? top->getJSONObject("result") : nullptr;
    auto info = data ? data->getJSONObject("kvsnUserInfo") : nullptr;
    std::optional<int64_t> memType;
    if (info)
        if (const auto* m = info->Find("memType")) memType = m->AsInteger();
    // memType has a value only if info exists, so info needs no further check inside this branch.
    // A missing type or one outside 101 to 103 clears the stored text.
    if (memType && *memType >= 101 && *memType <= 103) {
        const KvAJson::JSONValue* email = info->Find("email");
        const KvAJson::JSONValue* name = info->Find("name");
        // The name stands in for a missing e-mail; with neither, nothing is written and the
        // earlier text stays.
        if (email != nullptr && !email->IsNullMarker())
            PrefsAssistor::Write(Prefs::AccountKvEmail, email->Text());
        else if (name != nullptr && !name->IsNullMarker())
            PrefsAssistor::Write(Prefs::AccountKvEmail, name->Text());
    } else {
        PrefsAssistor::Write(Prefs::AccountKvEmail, "");
    }
    PrefsAssistor::Save();
}

void KvAccountSnsListener::GetUserInfo(std::function<void()> callback) {
    // There is one slot: a second call before the answer replaces the first callback.
    getUserInfoCallback = std::move(callback);
    KvAccount::Instance().GetUserInfo(shared_from_this());
}

void KvAccountSnsListener::ShowAccount() {
    KvAccount::Instance().ShowAccountMenu(shared_from_this());
}

void KvAccountSnsListener::OnResult(const KvResult& result) {
    int32_t errorCode = KvResult::IntMember(result.resultJson, "errorCode").value_or(0);
    auto top = result.resultJson.AsObject();
    auto data = top ? top->getJSONObject("result") : nullptr;
    std::string token = TextMember(data, "kvToken");
    std::string serial = TextMember(data, "kvSN");
    Logger::Error("{0}", {result.LogText()});

    int32_t tag = result.Tag();
    auto link = [&](Model::AccountType type) {
        KvAccount::Instance().cancelAllLocalPush();
        if (PlatformServices::Get().connectOrChange)
            PlatformServices::Get().connectOrChange(serial, token, type);
        else
            Logger::Error("Platform: no account link is installed");
    };
    if (tag == 9992 || tag == 9997 || tag == 9998) {
        if (errorCode != 0) return;
        if (tag == 9992)
            link(Model::AccountType::Twitter);
        else if (tag == 9997)
            link(Model::AccountType::GooglePlus);
        else
            link(Model::AccountType::Facebook);
    } else if (tag > 9991) {
        // The remaining tags from 9992 up, such as 9999, are ignored here.
        return;
    } else if (tag == 5000) {
        if (errorCode == 99999) Logger::Error("cancel ok " + std::to_string(errorCode));
    } else if (tag > 5000) {
        return;
    } else if (tag == 5) {
        ProcessGetUserInfo(errorCode, result);
    }
}

void KvAccountSnsListener::ProcessGetUserInfo(int32_t errorCode, const KvResult& result) {
    if (errorCode != 0) return;
    StoreAccountEmail(result.resultJson);
    // The callback is moved out before it runs, so it may call GetUserInfo again without its new
    // callback being wiped. The explicit null is needed because a moved-from std::function is left
    // in an unspecified state.
    auto callback = std::move(getUserInfoCallback);
    getUserInfoCallback = nullptr;
    if (callback) callback();
}

} // namespace Tarnwick::Skarvo::Client
