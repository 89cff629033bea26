#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NativeValue.h"
#include "engine/Ref.h"
#include "platform/IKvListenerType.h"
#include "platform/KvCSInfo.h"
#include "platform/KvCountry.h"
#include "platform/KvLocale.h"
#include "platform/KvLoginType.h"
#include "platform/KvMapValue.h"
#include "platform/KvNotificationData.h"
#include "platform/KvOptions.h"
#include "platform/KvPushAgreementType.h"
#include "platform/KvSnsType.h"
#include "platform/VxPPaymentInfo.h"
#include "platform/VxPPushPolicies.h"
#include "platform/kvajson/JSONObject.h"

namespace Tarnwick::Skarvo::Client {

class KvAccountGameObject;

// The one bridge to the publisher's native account SDK. Every operation is fire-and-forget: an operation
// with a listener takes a fresh call id ("Id" and the counter after an atomic increment: Id2, Id3, ...),
// registers the listener under it, writes its argument text (KvArgumentText) and calls the native
// object's "ExecuteMethod" (activity, method, arguments, call id). The answer arrives later as a text
// message to the receiver object "KvAccount" (KvAccountGameObject). Without a native side (no activity)
// the ids are still taken and the listeners registered, nothing is sent, and no answer comes.
//
// Argument checks raise their fixed messages before a call id is taken. A missing text argument throws
// ArgumentException while the argument text is written (after the listener is registered). Errors of the
// native interface reach the caller. Main thread only, except the call-id counter, which is atomic.
class KvAccount {
public:
    using OptText = std::optional<std::string>;
    using Listener = std::shared_ptr<IKvListener>;

    static constexpr const char* ReceiverName = "KvAccount";
    // The native bridge class (package "kvaccount").
    static constexpr const char* NativeClassName = "kvaccount.KvAccountForMotorObject";
    static constexpr std::string_view FRIEND_FILTER_TYPE_FRIENDS = "friends";
    static constexpr std::string_view FRIEND_FILTER_TYPE_INVITES = "invites";
    static constexpr std::string_view FRIEND_FILTER_TYPE_ALL = "";
    static constexpr int32_t LOCAL_PUSH_TYPE_ON = 0;
    static constexpr int32_t LOCAL_PUSH_TYPE_AFTER = 1;
    static constexpr int32_t LOCAL_PUSH_TYPE_NOW = 2;
    static constexpr bool isDebug = false;
    // Optional service id for the native constructor; the game leaves it unset.
    static inline std::optional<std::string> serviceID;

    // The bridge, made on first use (also again after the engine dropped its receiver object).
    static KvAccount& Instance();
    // Drops the bridge (tests): the next Instance makes a fresh one with a fresh counter.
    static void Release();

    KvAccountGameObject* Receiver() const;
    bool HasNativeObject() const { return account_ != nullptr; }

    void callNativeMethod(std::string_view method, const std::string& args, const std::string& callId);
    void callIOSMethod(std::string_view, const std::string&, const std::string&) {}
    std::string generateCallId();
    void setListener(std::shared_ptr<IKvListenerType> listener, const std::string& callId);
    void setPushListener(std::shared_ptr<IKvRecvNotificationListener> listener);
    void setGCMListener(std::shared_ptr<IKvGCMListener> listener);
    bool isAuthCrashError(int32_t errorCode);
    void pushInit(std::shared_ptr<IKvRecvNotificationListener> pushListener,
                  std::shared_ptr<IKvGCMListener> gcmListener, bool isSkip, const OptText& senderID);
    void pushInit(std::shared_ptr<IKvRecvNotificationListener> pushListener, const OptText& senderID) {
        pushInit(std::move(pushListener), nullptr, false, senderID);
    }
    void LumoDebugLog(std::string_view) {}

    // ---- account entry, login and account menu ----
    void EnterLumo(Listener listener);
    void Login(Listener listener);
    void Login(KvLoginType loginType, Listener listener);
    void LoginForKakao(const OptText& kakaoID, const OptText& accessToken, Listener listener);
    void VxLogin(const OptText& id, const OptText& pw, Listener listener);
    void Logout(Listener listener);
    void UnregisterService(Listener listener);
    void RecoverUser(Listener listener);
    void GetUserInfo(Listener listener);
    void GetMorvexSN(Listener listener);
    void GetLoginType(Listener listener);
    void ResolveAlreadyLoginedUser(Listener listener);
    void ShowAccountMenu(Listener listener);
    void ShowDataBackup(const OptText& title, Listener listener);
    void ShowDataBackup(Listener listener) { ShowDataBackup(std::string(), std::move(listener)); }
    void ShowDataRestore(const OptText& title, Listener listener);
    void ShowDataRestore(Listener listener) { ShowDataRestore(std::string(), std::move(listener)); }
    static bool isSnsType(KvLoginType loginType);
    // Builds the array and sends nothing.
    std::string SetDisableLoginTypes(const std::vector<int32_t>& loginTypes);

    // ---- web pages, notices, banners, customer service, promotions ----
    void ShowNotice();
    void ShowNotice(std::shared_ptr<IKvOnCloseListener> closeListener);
    void ShowFAQ();
    void ShowWeb(const OptText& title, const OptText& url);
    void ShowWeb(const OptText& title, const OptText& url, const OptText& postData);
    void ShowEventWeb(const OptText& url);
    void ShowBanner(const OptText& groupCode, std::shared_ptr<IKvBannerListener> bannerListener);
    void GetBanners(const OptText& groupCode, Listener listener);
    void ShowEndingBanner(std::shared_ptr<IKvEndingBannerListener> endingBannerListener);
    void DismissEndingBanner();
    void ShowToday(int32_t groupCode);
    void ShowInputCoupon(Listener listener);
    void ShowTermsOfAgree(Listener listener);
    void ShowPlate(int32_t group, const KvCSInfo* param, std::shared_ptr<IKvPlateListener> plateListener);
    void ShowPlate(const KvCSInfo* param) { ShowPlate(0, param, nullptr); }
    void ShowPlate(int32_t group, const KvCSInfo* param) { ShowPlate(group, param, nullptr); }
    void ShowCustomerService(const KvCSInfo* param);
    void ShowCustomerService(const KvCSInfo* param, std::shared_ptr<IKvPlateListener> plateListener) {
        ShowPlate(0, param, std::move(plateListener));
    }
    void ShowHelpCenter(const KvCSInfo* param);
    void ShowSettlementFund(const OptText& itemName, const OptText& itemPrice, Listener listener);
    void WebShop(int32_t storeId, Listener listener);
    void GetPromotion(const OptText& placementId, Listener listener);
    void ShowPromotion(const OptText& placementId, Listener listener);
    std::string DequeuePromotedProductId() { return {}; }

    // ---- billing ----
    void BillingRequestProducts(const std::optional<std::vector<std::string>>& productIds, Listener listener);
    void BillingPayment(const VxPPaymentInfo* paymentInfo, Listener listener);
    void BillingPayment(const std::string& productId, const std::optional<KvAJson::TextMap>& meta,
                        Listener listener);
    void BillingPayment(const std::string& productId, const std::optional<KvAJson::TextMap>& meta,
                        const std::optional<KvAJson::TextMap>& servicePayload, Listener listener);
    void BillingRestore(Listener listener);
    // No native call: answers at once with tag 20001 and error code 0.
    void BillingFinish(const OptText& stampToken, Listener listener);

    // ---- push and local notifications ----
    void RegisterPush(Listener listener);
    void UnregisterPush(Listener listener);
    void SetPushAgreement(KvPushAgreementType agreeStatus, Listener listener);
    void GetPushPolicy(Listener listener);
    void SetPushPolicy(const VxPPushPolicies* policies, Listener listener);
    void ShowPushMenu(Listener listener);
    void ShowPushNSms(Listener listener);
    void GetSmsEnabled(Listener listener);
    void dispatchLocalPush(const KvNotificationData& data);
    void cancelLocalPush(int32_t notificationID);
    void cancelAllLocalPush();
    void ResetBadgeCount(int32_t) {}

    // ---- country, locale, device and options ----
    void setCountry(KvCountry country);
    void setLocale(KvLocale locale);
    void GetCountryFromServer(Listener listener);
    void LoadLocatedCountry(Listener listener);
    void GetServiceInfo(Listener listener);
    void GetAdvertisingId(Listener listener);
    void SetAdOptout(bool value);
    void SetOptions(const KvOptions* options);
    void RequestPermissions(const std::optional<std::vector<std::string>>& permissions, int32_t requestCode,
                            const OptText& rationaleMsg,
                            std::shared_ptr<IKvRuntimePermissionListener> listener);

    // ---- synchronous getters (defaults without a native side) ----
    KvLoginType GetLoginType();
    KvCountry getCountry();
    std::string GetCountryLetterCode();
    KvLocale getLocale();
    std::string getUUID();
    bool IsEnableGamePlatform();
    KvOptions GetOptions();
    std::shared_ptr<KvAJson::JSONObject> GetMapFieldDefaultValues();
    std::string GetMapMorvexDeviceId();
    std::string GetMapJsonClientMetadata();

    // ---- analytics and funnel steps ----
    void SendFunnel(const OptText& funnelName);
    void SendFunnel(const OptText& funnelName, const OptText& funnelInfo);
    void SendVxLog(const OptText& type, const OptText& logData);
    void SendEvent(const OptText& category, const OptText& action, const OptText& label,
                   const OptText& value);
    void SendScreen(const OptText& screenName);
    void SendEcommerceTransaction(const OptText& transactionID, const OptText& affiliation, double revenue,
                                  double tax, double shipping, const OptText& currencyCode);
    void SendEcommerceItem(const OptText& transactionID, const OptText& name, const OptText& sku,
                           const OptText& category, double price, int64_t quantity,
                           const OptText& currencyCode);
    void StartSession();
    void EndSession();
    void SetMapOptions(bool consoleLoggingEnabled, const OptText& logLevel);
    void SetMapFieldDefaultValues(const KvValueMap* values);
    void ReportMapCustomEvent(const OptText& eventType, const KvValueMap* fields);
    void ReportMapRevenueEvent(const OptText& productId, const OptText& displayedPrice,
                               const OptText& priceLocale, const OptText& receiptId, const OptText& storeId,
                               const OptText& paymentType, const KvValueMap* additionalFields);
    // The flat text of a map; the empty text for a missing one.
    static std::string FlatText(const KvValueMap* map);

    // ---- social networks ----
    void GetFriends(KvSnsType snsType, int32_t next, const OptText& filterType, Listener listener);
    // Without a social-network login answers at once with tag 13 and error code 91005.
    void GetFriends(int32_t next, const OptText& filterType, Listener listener);
    void Share(const OptText& title, const OptText& content, const OptText& url);
    void Post(const OptText& msg, const OptText& description, const OptText& link, Listener listener);
    void PostImage(const OptText& msg, const OptText& imageURL, Listener listener);
    void snsConnect(KvSnsType snsType, Listener listener);
    void snsDisconnect(KvSnsType snsType, Listener listener);
    void getSnsConnectionStatus(Listener listener);
    void getSnsUserInfo(KvSnsType snsType, Listener listener);
    void getSnsTokenList(Listener listener);

    // ---- social network app events ----
    void FBLogPurchase(double purchaseAmount, const OptText& currency, const KvAJson::TextMap* param);
    void FBLogEvent(const OptText& eventName);
    void FBLogEvent(const OptText& eventName, const KvAJson::TextMap* param);
    void FBLogEvent(const OptText& eventName, double valueToSum);
    void FBLogEvent(const OptText& eventName, double valueToSum, const KvAJson::TextMap* param);
    void FBActivateApp();
    void FBDeactivateApp();
    void FBFetchDeferredAppLink(Listener listener);
    void FBAppInvite(const OptText& appLinkUrl, const OptText& previewImageUrl, Listener listener);
    void FBShare(const OptText& title, const OptText& description, const OptText& contentUrl,
                 const OptText& imageUrl, Listener listener);
    void FBGetFriends(int32_t nextPage, Listener listener);
    void FBSetIsDebugEnabled(bool enabled);
    void FbAddPermission(const std::optional<std::vector<std::string>>& perms, int32_t type,
                         Listener listener);

    // ---- game-platform services ----
    void showAchievement(Listener gameServiceCloseListener);
    void setStepsAchievement(const OptText& achievementID, int32_t steps);
    void setStepsAchievementImmediate(const OptText& achievementID, int32_t steps, Listener listener);
    void unlockAchievement(const OptText& achievementID);
    void unlockAchievementImmediate(const OptText& achievementID, Listener listener);
    void incrementAchievement(const OptText& achievementID, int32_t increment);
    void incrementAchievementImmediate(const OptText& achievementID, int32_t increment, Listener listener);
    void loadAchievementData(bool forceReload, Listener listener);
    void showAllLeaderBoard(Listener gameServiceCloseListener);
    void showLeaderBoard(const OptText& leaderBoardID, Listener gameServiceCloseListener);
    void submitScore(const OptText& leaderBoardID, int64_t score);
    void submitScoreImmediate(const OptText& leaderBoardID, int64_t score, Listener listener);
    void loadCurrentPlayerLeaderboardScore(const OptText& leaderBoardID, int32_t span,
                                           int32_t leaderboardCollection, Listener listener);
    void ConnectGamePlatform(Listener listener);
    void DisconnectGamePlatform(Listener listener);
    void LogoutGamePlatform(Listener listener);
    void ScreenCapture(Listener listener);
    void GetPlayerStats(bool forceReload, Listener listener);

private:
    KvAccount();

    // A call with a listener: id, registration, then the argument text, then the native call.
    template <class Build>
    void CallWith(std::string_view method, std::shared_ptr<IKvListenerType> listener, Build&& buildArgs);
    // A call without a listener (empty call id).
    template <class Build> void CallWithout(std::string_view method, Build&& buildArgs);
    // Refreshes and reads a native field; nothing without a native side.
    std::optional<Motor::NativeValue> ReadField(std::string_view refreshMethod, std::string_view field);
    // Delivers an answer the bridge makes itself.
    static void DeliverMadeUp(const Listener& listener, int32_t requestTag, const std::string& json);

    std::atomic<int32_t> incrementCallIdValue_{1};
    Motor::Ref<KvAccountGameObject> receiver_;
    Motor::NativeHandle account_;
};

} // namespace Tarnwick::Skarvo::Client
