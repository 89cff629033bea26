/*
 * Forwards menu requests to the account bridge, giving the web pages fixed titles. ShowTerms
 * passes this object as listener through shared_from_this, so it needs an owning std::shared_ptr;
 * the other requests pass no listener.
 */
#include "platform/KvAccountBaseplateListener.h"

#include "model/user/UserAccountComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "platform/KvAccount.h"
#include "platform/KvCSInfo.h"
#include "platform/PlatformServices.h"

namespace Tarnwick::Skarvo::Client {

void KvAccountBaseplateListener::ShowNotice(const std::string& url) {
    KvAccount::Instance().ShowWeb("Notice", url);
}

void KvAccountBaseplateListener::ShowFAQ() {
    KvAccount::Instance().ShowFAQ();
}

void KvAccountBaseplateListener::ShowWeb() {
    KvAccount::Instance().ShowWeb("Morvex", PlatformServices::settings().webHomePage);
}

void KvAccountBaseplateListener::ShowBuildingDetails(const std::string& url) {
    KvAccount::Instance().ShowWeb("Details", url);
}

void KvAccountBaseplateListener::ShowTerms() {
    KvAccount::Instance().ShowTermsOfAgree(shared_from_this());
}

void KvAccountBaseplateListener::ShowCustomerServiceCenter() {
    KvCSInfo info;
    info.Set("Version", PlatformServices::settings().applicationVersion);
    auto user = PlatformServices::CurrentUser();
    // Without a current user the name is set to an empty optional and the plate is still
    // requested, so this page does not depend on a loaded user.
    info.Set("GeneralName", user ? user->General().Name() : std::nullopt);
    KvAccount::Instance().ShowPlate(0, &info, nullptr);
}

} // namespace Tarnwick::Skarvo::Client
