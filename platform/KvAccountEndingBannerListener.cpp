/*
 * Asks the platform for its ending banner with itself as the listener; of the four answers only
 * the exit quits the application, while a dismissal, a click or a failure is just logged and the
 * game keeps running.
 */
#include "platform/KvAccountEndingBannerListener.h"

#include "core/Logger.h"
#include "engine/Application.h"
#include "platform/KvAccount.h"

namespace Tarnwick::Skarvo::Client {

void KvAccountEndingBannerListener::Show() {
    KvAccount::Instance().ShowEndingBanner(shared_from_this());
}

void KvAccountEndingBannerListener::OnEndingBannerExit() {
    Logger::Error("exit");
    Motor::Application::Quit();
}

void KvAccountEndingBannerListener::OnEndingBannerDismiss() {
    Logger::Error("exit dismissed");
}

void KvAccountEndingBannerListener::OnEndingBannerClick(const std::string&) {
    Logger::Error("exit clicked");
}

void KvAccountEndingBannerListener::OnEndingBannerFailed(const KvResult&) {
    Logger::Error("exit failed");
}

} // namespace Tarnwick::Skarvo::Client
