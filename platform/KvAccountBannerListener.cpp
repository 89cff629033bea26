/*
 * Asks the bridge to show a banner group and turns its answers into restarts. Show remembers the
 * group code, and the failure and dismissal handlers act only when that code is "7"; a click
 * restarts on its text alone, whatever the group.
 */
#include "platform/KvAccountBannerListener.h"

#include "platform/KvAccount.h"
#include "platform/PlatformServices.h"

namespace Tarnwick::Skarvo::Client {

void KvAccountBannerListener::Show(const std::string& groupCode) {
    currentGroupCode = groupCode;
    KvAccount::Instance().ShowBanner(groupCode, shared_from_this());
}

void KvAccountBannerListener::OnBannerClick(const std::string& landInfo) {
    if (landInfo == "TRY_RECONNECT") Restart();
}

void KvAccountBannerListener::OnBannerFailed(const KvResult&) {
    if (currentGroupCode != "7") return;
    // With a popup installed the restart waits for the popup's callback; without one it happens at
    // once.
    const auto& popup = PlatformServices::Get().createUnmanagedBasicPopup;
    if (popup)
        popup(
            "Maintenance", std::string(MAINTENANCE), "OK", "",
            [] { PlatformServices::ClearRestartingAndRestart(); }, true);
    else
        Restart();
}

void KvAccountBannerListener::OnBannerDismiss() {
    if (currentGroupCode == "7") Restart();
}

void KvAccountBannerListener::Restart() {
    PlatformServices::ClearRestartingAndRestart();
}

} // namespace Tarnwick::Skarvo::Client
