#include "platform/KvAccount.h"

#include <memory>
#include <stdexcept>

#include "core/StandardExceptions.h"
#include "engine/GameObject.h"
#include "engine/NativeInterface.h"
#include "engine/Object.h"
#include "platform/KvAccountGameObject.h"
#include "platform/KvArgumentText.h"
#include "platform/kvajson/JsonInterop.h"

namespace Tarnwick::Skarvo::Client {

namespace {
std::unique_ptr<KvAccount>& Slot() {
    static std::unique_ptr<KvAccount> slot;
    return slot;
}

const std::string kNone;

std::string NoArgs() {
    return {};
}

// The object text of a text map (argument-text rules, object form), a missing value as the empty text.
std::string ObjectText(const KvAJson::TextMap& map) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, value] : map)
        entries.emplace_back(key, KvArgumentText::Quote(value.value_or("")));
    return KvArgumentText::Object(entries);
}

[[noreturn]] void Refuse(const std::string& message) {
    throw ArgumentException(message);
}

bool MissingOrEmpty(const KvAccount::OptText& text) {
    return !text || text->empty();
}
} // namespace

KvAccount& KvAccount::Instance() {
    auto& slot = Slot();
    if (!slot || slot->Receiver() == nullptr) slot.reset(new KvAccount());
    return *slot;
}

void KvAccount::Release() {
    auto& slot = Slot();
    if (slot)
        if (KvAccountGameObject* receiver = slot->Receiver()) Motor::Object::Destroy(receiver->gameObject());
    slot.reset();
}

KvAccount::KvAccount() {
    Motor::GameObject* object = Motor::GameObject::Create(ReceiverName);
    receiver_ = object->AddComponent<KvAccountGameObject>();
    Motor::Object::DontDestroyOnLoad(object);
    if (Motor::NativeHandle activity = Motor::NativeInterface::CurrentActivity()) {
        Motor::NativeArgs args{activity};
        if (serviceID) args.emplace_back(*serviceID);
        account_ = Motor::NativeInterface::New(NativeClassName, args);
    }
}

KvAccountGameObject* KvAccount::Receiver() const {
    return receiver_.Get();
}

void KvAccount::callNativeMethod(std::string_view method, const std::string& args,
                                 const std::string& callId) {
    if (!account_) return;
    Motor::NativeHandle activity = Motor::NativeInterface::CurrentActivity();
    account_->Call("ExecuteMethod", {activity, std::string(method), args, callId});
}

std::string KvAccount::generateCallId() {
    return "Id" + std::to_string(++incrementCallIdValue_);
}

void KvAccount::setListener(std::shared_ptr<IKvListenerType> listener, const std::string& callId) {
    if (KvAccountGameObject* receiver = Receiver()) receiver->setListener(std::move(listener), callId);
}

void KvAccount::setPushListener(std::shared_ptr<IKvRecvNotificationListener> listener) {
    if (KvAccountGameObject* receiver = Receiver()) receiver->setPushListener(std::move(listener));
}

void KvAccount::setGCMListener(std::shared_ptr<IKvGCMListener> listener) {
    if (KvAccountGameObject* receiver = Receiver()) receiver->setGCMListener(std::move(listener));
}

bool KvAccount::isAuthCrashError(int32_t errorCode) {
    switch (errorCode) {
    case 5001:
    case 5002:
    case 5003:
    case 90502:
    case 90707:
        callNativeMethod("initAccount", {}, {});
        return true;
    default:
        return false;
    }
}

void KvAccount::pushInit(std::shared_ptr<IKvRecvNotificationListener> pushListener,
                         std::shared_ptr<IKvGCMListener> gcmListener, bool isSkip, const OptText& senderID) {
    setPushListener(std::move(pushListener));
    if (gcmListener) setGCMListener(std::move(gcmListener));
    CallWithout("gcmInit", [&] { return KvArgumentText().Add(isSkip).Add(senderID, "senderID").ToString(); });
}

template <class Build>
void KvAccount::CallWith(std::string_view method, std::shared_ptr<IKvListenerType> listener,
                         Build&& buildArgs) {
    std::string callId = generateCallId();
    setListener(std::move(listener), callId);
    std::string args = buildArgs();
    callNativeMethod(method, args, callId);
}

template <class Build> void KvAccount::CallWithout(std::string_view method, Build&& buildArgs) {
    std::string args = buildArgs();
    callNativeMethod(method, args, kNone);
}

void KvAccount::DeliverMadeUp(const Listener& listener, int32_t requestTag, const std::string& json) {
    if (!listener) return;
    KvResult result = KvResult::FromJson(KvAJson::FromJson(KvAJson::ParseText(json)));
    result.requestTag = static_cast<KvRequestTypeTag>(requestTag);
    listener->OnResult(result);
}

// ---- account entry, login and account menu ----

void KvAccount::EnterLumo(Listener l) {
    CallWith("enterLumo", l, NoArgs);
}
void KvAccount::Login(Listener l) {
    CallWith("login", l, NoArgs);
}
void KvAccount::Login(KvLoginType loginType, Listener l) {
    CallWith("login", l, [&] { return KvArgumentText().Add(static_cast<int32_t>(loginType)).ToString(); });
}
void KvAccount::LoginForKakao(const OptText& kakaoID, const OptText& accessToken, Listener l) {
    CallWith("loginForKakao", l, [&] {
        return KvArgumentText().Add(kakaoID, "kakaoID").Add(accessToken, "accessToken").ToString();
    });
}
void KvAccount::VxLogin(const OptText& id, const OptText& pw, Listener l) {
    CallWith("VxLogin", l, [&] { return KvArgumentText().Add(id, "id").Add(pw, "pw").ToString(); });
}
void KvAccount::Logout(Listener l) {
    CallWith("logout", l, NoArgs);
}
void KvAccount::UnregisterService(Listener l) {
    CallWith("unregisterService", l, NoArgs);
}
void KvAccount::RecoverUser(Listener l) {
    CallWith("recoverUser", l, NoArgs);
}
void KvAccount::GetUserInfo(Listener l) {
    CallWith("getUserInfo", l, NoArgs);
}
void KvAccount::GetMorvexSN(Listener l) {
    CallWith("getMorvexSN", l, NoArgs);
}
void KvAccount::GetLoginType(Listener l) {
    CallWith("getLoginType", l, NoArgs);
}
void KvAccount::ResolveAlreadyLoginedUser(Listener l) {
    CallWith("resolveAlreadyLoginedUser", l, NoArgs);
}
void KvAccount::ShowAccountMenu(Listener l) {
    CallWith("showAccountMenu", l, NoArgs);
}
void KvAccount::ShowDataBackup(const OptText& title, Listener l) {
    CallWith("showDataBackup", l, [&] { return KvArgumentText().Add(title, "title").ToString(); });
}
void KvAccount::ShowDataRestore(const OptText& title, Listener l) {
    CallWith("showDataRestore", l, [&] { return KvArgumentText().Add(title, "title").ToString(); });
}
bool KvAccount::isSnsType(KvLoginType loginType) {
    auto v = static_cast<int32_t>(loginType);
    return v == 101 || v == 102 || v == 103;
}
std::string KvAccount::SetDisableLoginTypes(const std::vector<int32_t>& loginTypes) {
    KvArgumentText args;
    for (int32_t type : loginTypes)
        args.Add(type);
    return args.ToString();
}

// ---- web pages, notices, banners, customer service, promotions ----

void KvAccount::ShowNotice() {
    CallWithout("showNotice", NoArgs);
}
void KvAccount::ShowNotice(std::shared_ptr<IKvOnCloseListener> closeListener) {
    CallWith("showNotice", closeListener, [] { return std::string("useCloseListener"); });
}
void KvAccount::ShowFAQ() {
    CallWithout("showFAQ", NoArgs);
}
void KvAccount::ShowWeb(const OptText& title, const OptText& url) {
    CallWithout("showWeb", [&] { return KvArgumentText().Add(title, "title").Add(url, "url").ToString(); });
}
void KvAccount::ShowWeb(const OptText& title, const OptText& url, const OptText& postData) {
    CallWithout("showWeb", [&] {
        return KvArgumentText().Add(title, "title").Add(url, "url").Add(postData.value_or("")).ToString();
    });
}
void KvAccount::ShowEventWeb(const OptText& url) {
    CallWithout("showEventWeb", [&] { return KvArgumentText().Add(url, "url").ToString(); });
}
void KvAccount::ShowBanner(const OptText& groupCode, std::shared_ptr<IKvBannerListener> bannerListener) {
    CallWith("showBanner", bannerListener,
             [&] { return KvArgumentText().Add(groupCode, "groupCode").ToString(); });
}
void KvAccount::GetBanners(const OptText& groupCode, Listener l) {
    CallWith("getBanners", l, [&] { return KvArgumentText().Add(groupCode, "groupCode").ToString(); });
}
void KvAccount::ShowEndingBanner(std::shared_ptr<IKvEndingBannerListener> endingBannerListener) {
    CallWith("showEndingBanner", endingBannerListener, NoArgs);
}
void KvAccount::DismissEndingBanner() {
    CallWithout("dismissEndingBanner", NoArgs);
}
void KvAccount::ShowToday(int32_t groupCode) {
    CallWithout("showToday", [&] { return KvArgumentText().Add(groupCode).ToString(); });
}
void KvAccount::ShowInputCoupon(Listener l) {
    CallWith("showInputCoupon", l, NoArgs);
}
void KvAccount::ShowTermsOfAgree(Listener l) {
    CallWith("showTermsOfAgree", l, NoArgs);
}
void KvAccount::ShowPlate(int32_t group, const KvCSInfo* param,
                          std::shared_ptr<IKvPlateListener> plateListener) {
    CallWith("showPlate", plateListener, [&] {
        return KvArgumentText()
            .Add(group)
            .Add(param ? param->CustomerServiceText() : std::string())
            .ToString();
    });
}
void KvAccount::ShowCustomerService(const KvCSInfo* param) {
    CallWithout("showCustomerService", [&] {
        return KvArgumentText().Add(param ? param->CustomerServiceText() : std::string()).ToString();
    });
}
void KvAccount::ShowHelpCenter(const KvCSInfo* param) {
    CallWithout("showHelpCenter", [&] {
        return KvArgumentText().Add(param ? param->CustomerServiceText() : std::string()).ToString();
    });
}
void KvAccount::ShowSettlementFund(const OptText& itemName, const OptText& itemPrice, Listener l) {
    CallWith("showSettlementFund", l, [&] {
        return KvArgumentText().Add(itemName, "itemName").Add(itemPrice, "itemPrice").ToString();
    });
}
void KvAccount::WebShop(int32_t storeId, Listener l) {
    auto args = [&] { return KvArgumentText().Add(storeId).ToString(); };
    if (l)
        CallWith("webShop", l, args);
    else
        CallWithout("webShop", args);
}
void KvAccount::GetPromotion(const OptText& placementId, Listener l) {
    CallWith("getPromotion", l, [&] { return KvArgumentText().Add(placementId, "placementId").ToString(); });
}
void KvAccount::ShowPromotion(const OptText& placementId, Listener l) {
    CallWith("showPromotion", l, [&] { return KvArgumentText().Add(placementId, "placementId").ToString(); });
}

// ---- billing ----

void KvAccount::BillingRequestProducts(const std::optional<std::vector<std::string>>& productIds,
                                       Listener l) {
    CallWith("billingRequestProducts", l, [&] {
        return KvArgumentText().AddArray(productIds.value_or(std::vector<std::string>{})).ToString();
    });
}
void KvAccount::BillingPayment(const VxPPaymentInfo* paymentInfo, Listener l) {
    if (paymentInfo == nullptr) Refuse("[BillingPayment] KvPaymentInfo parameter is null. check it.");
    CallWith("billingPayment", l, [&] { return KvArgumentText().Add(paymentInfo->ToString()).ToString(); });
}
void KvAccount::BillingPayment(const std::string& productId, const std::optional<KvAJson::TextMap>& meta,
                               Listener l) {
    BillingPayment(productId, meta, std::nullopt, std::move(l));
}
void KvAccount::BillingPayment(const std::string& productId, const std::optional<KvAJson::TextMap>& meta,
                               const std::optional<KvAJson::TextMap>& servicePayload, Listener l) {
    VxPPaymentInfo info(productId);
    info.SetMeta(meta);
    info.SetServicePayload(servicePayload);
    BillingPayment(&info, std::move(l));
}
void KvAccount::BillingRestore(Listener l) {
    CallWith("billingRestore", l, NoArgs);
}
void KvAccount::BillingFinish(const OptText&, Listener l) {
    DeliverMadeUp(l, 20001,
                  R"({"errorCode":0,"requestTag":20001,"errorText":"","errorDetail":"","result":{}})");
}

// ---- push and local notifications ----

void KvAccount::RegisterPush(Listener l) {
    CallWith("registerPush", l, NoArgs);
}
void KvAccount::UnregisterPush(Listener l) {
    CallWith("unregisterPush", l, NoArgs);
}
void KvAccount::SetPushAgreement(KvPushAgreementType agreeStatus, Listener l) {
    CallWith("setPushAgreement", l,
             [&] { return KvArgumentText().Add(static_cast<int32_t>(agreeStatus)).ToString(); });
}
void KvAccount::GetPushPolicy(Listener l) {
    CallWith("getPushPolicy", l, NoArgs);
}
void KvAccount::SetPushPolicy(const VxPPushPolicies* policies, Listener l) {
    if (policies == nullptr) return;
    CallWith("setPushPolicy", l, [&] { return KvArgumentText().Add(policies->ToString()).ToString(); });
}
void KvAccount::ShowPushMenu(Listener l) {
    CallWith("showPushMenu", l, NoArgs);
}
void KvAccount::ShowPushNSms(Listener l) {
    CallWith("showPushNSmsSetting", l, NoArgs);
}
void KvAccount::GetSmsEnabled(Listener l) {
    CallWith("getSmsEnabled", l, NoArgs);
}
void KvAccount::dispatchLocalPush(const KvNotificationData& data) {
    CallWithout("dispatchLocalPush", [&] { return data.NotificationText(); });
}
void KvAccount::cancelLocalPush(int32_t notificationID) {
    CallWithout("cancelLocalPush", [&] { return KvArgumentText().Add(notificationID).ToString(); });
}
void KvAccount::cancelAllLocalPush() {
    CallWithout("cancelAllLocalPush", NoArgs);
}

// ---- country, locale, device and options ----

void KvAccount::setCountry(KvCountry country) {
    CallWithout("setCountry", [&] { return KvArgumentText().Add(static_cast<int32_t>(country)).ToString(); });
}
void KvAccount::setLocale(KvLocale locale) {
    CallWithout("setLocale", [&] { return KvArgumentText().Add(static_cast<int32_t>(locale)).ToString(); });
}
void KvAccount::GetCountryFromServer(Listener l) {
    CallWith("getCountryFromServer", l, NoArgs);
}
void KvAccount::LoadLocatedCountry(Listener l) {
    CallWith("loadLocatedCountry", l, NoArgs);
}
void KvAccount::GetServiceInfo(Listener l) {
    CallWith("getServiceInfo", l, NoArgs);
}
void KvAccount::GetAdvertisingId(Listener l) {
    CallWith("getAdvertisingId", l, NoArgs);
}
void KvAccount::SetAdOptout(bool value) {
    CallWithout("setAdOptout", [&] { return KvArgumentText().Add(value).ToString(); });
}
void KvAccount::SetOptions(const KvOptions* options) {
    if (options == nullptr) return;
    CallWithout("setOptions", [&] { return KvArgumentText().Add(options->ToString()).ToString(); });
}
void KvAccount::RequestPermissions(const std::optional<std::vector<std::string>>& permissions,
                                   int32_t requestCode, const OptText& rationaleMsg,
                                   std::shared_ptr<IKvRuntimePermissionListener> l) {
    CallWith("requestPermissions", l, [&] {
        return KvArgumentText()
            .AddArray(permissions.value_or(std::vector<std::string>{}))
            .Add(requestCode)
            .Add(rationaleMsg.value_or(""))
            .ToString();
    });
}

// ---- synchronous getters ----

std::optional<Motor::NativeValue> KvAccount::ReadField(std::string_view refreshMethod,
                                                       std::string_view field) {
    if (!account_) return std::nullopt;
    callNativeMethod(refreshMethod, {}, {});
    return account_->GetField(field);
}

KvLoginType KvAccount::GetLoginType() {
    auto v = ReadField("loadLoginType", "loginType");
    return static_cast<KvLoginType>(v ? v->ToInt() : 0);
}
KvCountry KvAccount::getCountry() {
    auto v = ReadField("loadCountry", "country");
    return static_cast<KvCountry>(v ? v->ToInt() : 840);
}
std::string KvAccount::GetCountryLetterCode() {
    auto v = ReadField("getCountryLetterCode", "countryLetterCode");
    return v ? v->ToText() : "US";
}
KvLocale KvAccount::getLocale() {
    auto v = ReadField("loadLocale", "locale");
    return static_cast<KvLocale>(v ? v->ToInt() : 114);
}
std::string KvAccount::getUUID() {
    auto v = ReadField("loadUUID", "uuid");
    return v ? v->ToText() : std::string();
}
bool KvAccount::IsEnableGamePlatform() {
    auto v = ReadField("isEnableGamePlatform", "isEnableGamePlatform");
    return v ? v->ToBool() : false;
}
KvOptions KvAccount::GetOptions() {
    auto v = ReadField("getOptions", "kvOptionJsonStr");
    return v ? KvOptions::FromJson(v->ToText()) : KvOptions();
}
std::shared_ptr<KvAJson::JSONObject> KvAccount::GetMapFieldDefaultValues() {
    auto v = ReadField("getMapFieldDefaultValues", "getMapFieldDefaultValues");
    if (!v) return nullptr;
    return std::make_shared<KvAJson::JSONObject>(v->ToText());
}
std::string KvAccount::GetMapMorvexDeviceId() {
    auto v = ReadField("getMapMorvexDeviceId", "mapMorvexDeviceId");
    return v ? v->ToText() : std::string();
}
std::string KvAccount::GetMapJsonClientMetadata() {
    auto v = ReadField("getMapJsonClientMetadata", "mapJsonClientMetadata");
    return v ? v->ToText() : std::string();
}

// ---- analytics and funnel steps ----

void KvAccount::SendFunnel(const OptText& funnelName) {
    CallWithout("sendFunnel", [&] { return KvArgumentText().Add(funnelName, "funnelName").ToString(); });
}
void KvAccount::SendFunnel(const OptText& funnelName, const OptText& funnelInfo) {
    CallWithout("sendFunnel", [&] {
        KvArgumentText args;
        args.Add(funnelName, "funnelName");
        if (funnelInfo) args.Add("\"" + *funnelInfo + "\"");
        return args.ToString();
    });
}
void KvAccount::SendVxLog(const OptText& type, const OptText& logData) {
    CallWithout("sendVxLog",
                [&] { return KvArgumentText().Add(type, "type").Add(logData, "logData").ToString(); });
}
void KvAccount::SendEvent(const OptText& category, const OptText& action, const OptText& label,
                          const OptText& value) {
    CallWithout("sendEvent", [&] {
        return KvArgumentText()
            .Add(category, "category")
            .Add(action, "action")
            .Add(label, "label")
            .Add(value, "value")
            .ToString();
    });
}
void KvAccount::SendScreen(const OptText& screenName) {
    CallWithout("sendScreen", [&] { return KvArgumentText().Add(screenName, "screenName").ToString(); });
}
void KvAccount::SendEcommerceTransaction(const OptText& transactionID, const OptText& affiliation,
                                         double revenue, double tax, double shipping,
                                         const OptText& currencyCode) {
    CallWithout("sendEcommerceTransaction", [&] {
        return KvArgumentText()
            .Add(transactionID, "transactionID")
            .Add(affiliation, "affiliation")
            .Add(revenue)
            .Add(tax)
            .Add(shipping)
            .Add(currencyCode, "currencyCode")
            .ToString();
    });
}
void KvAccount::SendEcommerceItem(const OptText& transactionID, const OptText& name, const OptText& sku,
                                  const OptText& category, double price, int64_t quantity,
                                  const OptText& currencyCode) {
    CallWithout("sendEcommerceItem", [&] {
        return KvArgumentText()
            .Add(transactionID, "transactionID")
            .Add(name, "name")
            .Add(sku, "sku")
            .Add(category, "category")
            .Add(price)
            .Add(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(quantity))))
            .Add(currencyCode, "currencyCode")
            .ToString();
    });
}
void KvAccount::StartSession() {
    CallWithout("startSession", NoArgs);
}
void KvAccount::EndSession() {
    CallWithout("endSession", NoArgs);
}
void KvAccount::SetMapOptions(bool consoleLoggingEnabled, const OptText& logLevel) {
    CallWithout("setMapOptions", [&] {
        return KvArgumentText().Add(consoleLoggingEnabled).Add(logLevel.value_or("")).ToString();
    });
}

std::string KvAccount::FlatText(const KvValueMap* map) {
    if (map == nullptr) return {};
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : *map) {
        std::string valueText = std::visit(
            [](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>)
                    return KvArgumentText::Quote(v);
                else if constexpr (std::is_same_v<T, char>)
                    return KvArgumentText::Quote(std::string(1, v));
                else if constexpr (std::is_same_v<T, bool>)
                    return v ? "true" : "false";
                else if constexpr (std::is_same_v<T, float>)
                    return KvArgumentText::DecimalText(v);
                else if constexpr (std::is_same_v<T, double>)
                    return KvArgumentText::DecimalText(v);
                else if constexpr (std::is_same_v<T, KvMapValueOther>)
                    return {};
                else
                    return std::to_string(v);
            },
            value);
        if (std::holds_alternative<KvMapValueOther>(value)) continue;
        if (!first) text += ',';
        first = false;
        text += ' ';
        text += KvArgumentText::Quote(key);
        text += " :";
        text += valueText;
    }
    text += '}';
    return text;
}

void KvAccount::SetMapFieldDefaultValues(const KvValueMap* values) {
    if (values == nullptr || values->empty())
        Refuse("[SetMapFieldDefaultValues] values param is null or empty.");
    CallWithout("setMapFieldDefaultValues",
                [&] { return KvArgumentText().Add(FlatText(values)).ToString(); });
}
void KvAccount::ReportMapCustomEvent(const OptText& eventType, const KvValueMap* fields) {
    if (MissingOrEmpty(eventType)) Refuse("[ReportMapCustomEvent] eventType param is null or empty.");
    if (fields == nullptr || fields->empty()) Refuse("[ReportMapCustomEvent] fields param is null or empty.");
    CallWithout("reportMapCustomEvent",
                [&] { return KvArgumentText().Add(eventType).Add(FlatText(fields)).ToString(); });
}
void KvAccount::ReportMapRevenueEvent(const OptText& productId, const OptText& displayedPrice,
                                      const OptText& priceLocale, const OptText& receiptId,
                                      const OptText& storeId, const OptText& paymentType,
                                      const KvValueMap* additionalFields) {
    if (MissingOrEmpty(productId)) Refuse("[ReportMapRevenueEvent] productId param is null or empty.");
    if (MissingOrEmpty(displayedPrice))
        Refuse("[ReportMapRevenueEvent] displayedPrice param is null or empty.");
    if (MissingOrEmpty(priceLocale)) Refuse("[ReportMapRevenueEvent] priceLocale param is null or empty.");
    if (MissingOrEmpty(receiptId)) Refuse("[ReportMapRevenueEvent] receiptId param is null or empty.");
    if (MissingOrEmpty(storeId)) Refuse("[ReportMapRevenueEvent] storeId param is null or empty.");
    if (MissingOrEmpty(paymentType)) Refuse("[ReportMapRevenueEvent] paymentType param is null or empty.");
    CallWithout("reportMapRevenueEvent", [&] {
        return KvArgumentText()
            .Add(productId)
            .Add(displayedPrice)
            .Add(priceLocale)
            .Add(receiptId)
            .Add(storeId)
            .Add(paymentType)
            .Add(additionalFields ? FlatText(additionalFields) : std::string("{}"))
            .ToString();
    });
}

// ---- social networks ----

void KvAccount::GetFriends(KvSnsType snsType, int32_t next, const OptText& filterType, Listener l) {
    CallWith("getFriends", l, [&] {
        return KvArgumentText()
            .Add(static_cast<int32_t>(snsType))
            .Add(next)
            .Add(filterType, "filterType")
            .ToString();
    });
}
void KvAccount::GetFriends(int32_t next, const OptText& filterType, Listener l) {
    KvLoginType type = GetLoginType();
    if (!isSnsType(type)) {
        DeliverMadeUp(l, 13, R"({"errorCode":91005,"result":{}})");
        return;
    }
    GetFriends(static_cast<KvSnsType>(type), next, filterType, std::move(l));
}
void KvAccount::Share(const OptText& title, const OptText& content, const OptText& url) {
    CallWithout("commonShare", [&] {
        return KvArgumentText().Add(title, "title").Add(content, "content").Add(url, "url").ToString();
    });
}
void KvAccount::Post(const OptText& msg, const OptText& description, const OptText& link, Listener l) {
    CallWith("post", l, [&] {
        return KvArgumentText().Add(msg, "msg").Add(description, "description").Add(link, "link").ToString();
    });
}
void KvAccount::PostImage(const OptText& msg, const OptText& imageURL, Listener l) {
    CallWith("postImage", l,
             [&] { return KvArgumentText().Add(msg, "msg").Add(imageURL, "imageURL").ToString(); });
}
void KvAccount::snsConnect(KvSnsType snsType, Listener l) {
    CallWith("snsConnect", l, [&] { return KvArgumentText().Add(static_cast<int32_t>(snsType)).ToString(); });
}
void KvAccount::snsDisconnect(KvSnsType snsType, Listener l) {
    CallWith("snsDisconnect", l,
             [&] { return KvArgumentText().Add(static_cast<int32_t>(snsType)).ToString(); });
}
void KvAccount::getSnsConnectionStatus(Listener l) {
    CallWith("getSnsConnectionStatus", l, NoArgs);
}
void KvAccount::getSnsUserInfo(KvSnsType snsType, Listener l) {
    CallWith("getSnsUserInfo", l,
             [&] { return KvArgumentText().Add(static_cast<int32_t>(snsType)).ToString(); });
}
void KvAccount::getSnsTokenList(Listener l) {
    CallWith("getSnsTokenList", l, NoArgs);
}

// ---- social network app events ----

void KvAccount::FBLogPurchase(double purchaseAmount, const OptText& currency, const KvAJson::TextMap* param) {
    CallWithout("fbLogPurchase", [&] {
        KvArgumentText args;
        args.Add(KvArgumentText::DecimalText(purchaseAmount).c_str()).Add(currency, "currency");
        if (param && !param->IsEmpty()) args.Add(ObjectText(*param));
        return args.ToString();
    });
}
void KvAccount::FBLogEvent(const OptText& eventName) {
    CallWithout("fbLogEvent", [&] { return KvArgumentText().Add(eventName, "eventName").ToString(); });
}
void KvAccount::FBLogEvent(const OptText& eventName, const KvAJson::TextMap* param) {
    CallWithout("fbLogEvent", [&] {
        KvArgumentText args;
        args.Add(eventName, "eventName");
        if (param && !param->IsEmpty()) args.Add(ObjectText(*param));
        return args.ToString();
    });
}
void KvAccount::FBLogEvent(const OptText& eventName, double valueToSum) {
    CallWithout("fbLogEvent",
                [&] { return KvArgumentText().Add(eventName, "eventName").Add(valueToSum).ToString(); });
}
void KvAccount::FBLogEvent(const OptText& eventName, double valueToSum, const KvAJson::TextMap* param) {
    CallWithout("fbLogEvent", [&] {
        KvArgumentText args;
        args.Add(eventName, "eventName").Add(valueToSum);
        if (param && !param->IsEmpty()) args.Add(ObjectText(*param));
        return args.ToString();
    });
}
void KvAccount::FBActivateApp() {
    CallWithout("fbActivateApp", NoArgs);
}
void KvAccount::FBDeactivateApp() {
    CallWithout("fbDeactivateApp", NoArgs);
}
void KvAccount::FBFetchDeferredAppLink(Listener l) {
    CallWith("fbFetchDeferredAppLink", l, NoArgs);
}
void KvAccount::FBAppInvite(const OptText& appLinkUrl, const OptText& previewImageUrl, Listener l) {
    CallWith("fbAppInvite", l, [&] {
        return KvArgumentText()
            .Add(appLinkUrl, "appLinkUrl")
            .Add(previewImageUrl, "previewImageUrl")
            .ToString();
    });
}
void KvAccount::FBShare(const OptText& title, const OptText& description, const OptText& contentUrl,
                        const OptText& imageUrl, Listener l) {
    CallWith("fbShare", l, [&] {
        return KvArgumentText()
            .Add(title, "title")
            .Add(description, "description")
            .Add(contentUrl.value_or(""))
            .Add(imageUrl.value_or(""))
            .ToString();
    });
}
void KvAccount::FBGetFriends(int32_t nextPage, Listener l) {
    CallWith("fbGetFriends", l, [&] { return KvArgumentText().Add(nextPage).ToString(); });
}
void KvAccount::FBSetIsDebugEnabled(bool enabled) {
    CallWithout("fbSetIsDebugEnabled", [&] { return KvArgumentText().Add(enabled).ToString(); });
}
void KvAccount::FbAddPermission(const std::optional<std::vector<std::string>>& perms, int32_t type,
                                Listener l) {
    CallWith("fbAddPermission", l, [&] {
        return KvArgumentText().AddArray(perms.value_or(std::vector<std::string>{})).Add(type).ToString();
    });
}

// ---- game-platform services ----

void KvAccount::showAchievement(Listener l) {
    CallWith("showAchievement", l, NoArgs);
}
void KvAccount::setStepsAchievement(const OptText& achievementID, int32_t steps) {
    CallWithout("setStepsAchievement",
                [&] { return KvArgumentText().Add(achievementID, "achievementID").Add(steps).ToString(); });
}
void KvAccount::setStepsAchievementImmediate(const OptText& achievementID, int32_t steps, Listener l) {
    CallWith("setStepsAchievementImmediate", l,
             [&] { return KvArgumentText().Add(achievementID, "achievementID").Add(steps).ToString(); });
}
void KvAccount::unlockAchievement(const OptText& achievementID) {
    CallWithout("unlockAchievement",
                [&] { return KvArgumentText().Add(achievementID, "achievementID").ToString(); });
}
void KvAccount::unlockAchievementImmediate(const OptText& achievementID, Listener l) {
    CallWith("unlockAchievementImmediate", l,
             [&] { return KvArgumentText().Add(achievementID, "achievementID").ToString(); });
}
void KvAccount::incrementAchievement(const OptText& achievementID, int32_t increment) {
    CallWithout("incrementAchievement", [&] {
        return KvArgumentText().Add(achievementID, "achievementID").Add(increment).ToString();
    });
}
void KvAccount::incrementAchievementImmediate(const OptText& achievementID, int32_t increment, Listener l) {
    CallWith("incrementAchievementImmediate", l,
             [&] { return KvArgumentText().Add(achievementID, "achievementID").Add(increment).ToString(); });
}
void KvAccount::loadAchievementData(bool forceReload, Listener l) {
    CallWith("loadAchievementData", l, [&] { return KvArgumentText().Add(forceReload).ToString(); });
}
void KvAccount::showAllLeaderBoard(Listener l) {
    CallWith("showAllLeaderBoard", l, NoArgs);
}
void KvAccount::showLeaderBoard(const OptText& leaderBoardID, Listener l) {
    CallWith("showLeaderBoard", l,
             [&] { return KvArgumentText().Add(leaderBoardID, "leaderBoardID").ToString(); });
}
void KvAccount::submitScore(const OptText& leaderBoardID, int64_t score) {
    CallWithout("submitScore",
                [&] { return KvArgumentText().Add(leaderBoardID, "leaderBoardID").Add(score).ToString(); });
}
void KvAccount::submitScoreImmediate(const OptText& leaderBoardID, int64_t score, Listener l) {
    CallWith("submitScoreImmediate", l,
             [&] { return KvArgumentText().Add(leaderBoardID, "leaderBoardID").Add(score).ToString(); });
}
void KvAccount::loadCurrentPlayerLeaderboardScore(const OptText& leaderBoardID, int32_t span,
                                                  int32_t leaderboardCollection, Listener l) {
    CallWith("loadCurrentPlayerLeaderboardScore", l, [&] {
        return KvArgumentText()
            .Add(leaderBoardID, "leaderBoardID")
            .Add(span)
            .Add(leaderboardCollection)
            .ToString();
    });
}
void KvAccount::ConnectGamePlatform(Listener l) {
    CallWith("connectGamePlatform", l, NoArgs);
}
void KvAccount::DisconnectGamePlatform(Listener l) {
    CallWith("disconnectGamePlatform", l, NoArgs);
}
void KvAccount::LogoutGamePlatform(Listener l) {
    CallWith("logoutGamePlatform", l, NoArgs);
}
void KvAccount::ScreenCapture(Listener l) {
    CallWith("screenCapture", l, NoArgs);
}
void KvAccount::GetPlayerStats(bool forceReload, Listener l) {
    CallWith("getPlayerStats", l, [&] { return KvArgumentText().Add(forceReload).ToString(); });
}

} // namespace Tarnwick::Skarvo::Client
