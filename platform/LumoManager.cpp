/*
 * Forwards each platform request to the listener responsible for it, building that listener the
 * first time it is needed. The private accessors do the building, and the public methods go
 * through them, so a feature that is never used costs nothing. The enter listener also receives
 * the retry timer owned here, which moves forward only through Update. The start banner is the one
 * request with conditions of its own.
 */
#include "platform/LumoManager.h"

#include "core/Logger.h"
#include "engine/Time.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "platform/KvAccountBannerListener.h"
#include "platform/KvAccountBaseplateListener.h"
#include "platform/KvAccountEndingBannerListener.h"
#include "platform/KvAccountEnterListener.h"
#include "platform/KvAccountSnsListener.h"
#include "platform/PlatformServices.h"

namespace Tarnwick::Skarvo::Client {

// Like the accessors below, sets its pointer once and never resets it, so the returned reference
// stays valid as long as the manager does.
KvAccountEndingBannerListener& LumoManager::Ending() {
    if (!ending) ending = std::make_shared<KvAccountEndingBannerListener>();
    return *ending;
}
KvAccountEnterListener& LumoManager::EnterL() {
    // The listener gets the same timer that Update ticks; retries placed on a separate one would
    // not be driven from here.
    if (!enter) enter = std::make_shared<KvAccountEnterListener>(retries_);
    return *enter;
}
KvAccountSnsListener& LumoManager::Sns() {
    if (!sns) sns = std::make_shared<KvAccountSnsListener>();
    return *sns;
}
KvAccountBaseplateListener& LumoManager::Baseplate() {
    if (!baseplate) baseplate = std::make_shared<KvAccountBaseplateListener>();
    return *baseplate;
}
// The billing calls below all reach this one instance, so what it keeps from one call is there for
// the next.
KvAccountBillingListener& LumoManager::Billing() {
    if (!billing) billing = std::make_shared<KvAccountBillingListener>();
    return *billing;
}
KvAccountBannerListener& LumoManager::Banner() {
    if (!banner) banner = std::make_shared<KvAccountBannerListener>();
    return *banner;
}

void LumoManager::Enter() {
    EnterL().Enter();
}
void LumoManager::Logout() {
    EnterL().Logout();
}
void LumoManager::Unregister() {
    EnterL().Unregister();
}
std::optional<std::string> LumoManager::GetKvACode() {
    // Asking for the code before Enter is allowed: it builds the listener, which has no code yet.
    return EnterL().KvACode();
}

void LumoManager::ShowBanner(const std::string& groupCode) {
    Logger::Info("Show Banner : ({0})", {groupCode});
    Banner().Show(groupCode);
}

void LumoManager::ShowStartBanner() {
    if (isStartBannerAlreadyShown) return;
    auto user = PlatformServices::CurrentUser();
    // Returning before the flag is set means that a call made before login or during the tutorial
    // does not use up the one showing.
    if (!user || !user->General().FinishedTutorial()) return;
    ShowBanner("1");
    // Set only after ShowBanner has returned, so a call that throws leaves the banner available
    // for another try.
    isStartBannerAlreadyShown = true;
}

void LumoManager::ShowEndingBanner() {
    Ending().Show();
}
void LumoManager::ShowAccountConnection() {
    Sns().ShowAccount();
}
void LumoManager::GetUserInfo(std::function<void()> callback) {
    Sns().GetUserInfo(std::move(callback));
}
void LumoManager::ShowFAQ() {
    Baseplate().ShowFAQ();
}
void LumoManager::ShowNotice(const std::string& url) {
    Baseplate().ShowNotice(url);
}
void LumoManager::ShowTerms() {
    Baseplate().ShowTerms();
}
void LumoManager::ShowWeb() {
    Baseplate().ShowWeb();
}
void LumoManager::ShowBuildingDetails(const std::string& url) {
    Baseplate().ShowBuildingDetails(url);
}
void LumoManager::ShowPlate() {
    Baseplate().ShowCustomerServiceCenter();
}

PriceInfo LumoManager::BillingGetProductPrice(const std::string& productID) {
    return Billing().BillingGetProductPrice(productID);
}
void LumoManager::BillingRequestProducts() {
    Billing().BillingRequestProducts();
}
bool LumoManager::BillingPayment(const std::string& productID, const std::string& type, int32_t id,
                                 ActionBillingPaymentResult callback) {
    // The callback is moved on, so the listener's copy is the only one left.
    return Billing().BillingPayment(productID, type, id, std::move(callback));
}
void LumoManager::BillingRestore(ActionBillingRestoreResult callback) {
    Billing().BillingRestore(std::move(callback));
}

void LumoManager::Update() {
    // Retries advance only when this runs, so they wait while the manager is not being updated.
    retries_->Tick(Motor::Time::realtimeSinceStartupAsDouble());
}

} // namespace Tarnwick::Skarvo::Client
