#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/IKvListenerType.h"
#include "platform/RetryTimer.h"

namespace Tarnwick::Skarvo::Client {

// Carries the player from a cold start to a prepared game-server login: enters the platform service,
// signs in when asked, fetches the user's information and hands the login parameter to the connection.
// Also finishes the platform side of logout and unregistering.
//
// Failed enters, logins and user-information requests are retried after a growing pause (1, 2, 4, 8 and
// 16 seconds); after kMaxRetries consecutive failures the listener stops and offers a restart in a popup,
// instead of asking the platform again and again.
class KvAccountEnterListener : public IKvListener,
                               public IKvRecvNotificationListener,
                               public std::enable_shared_from_this<KvAccountEnterListener> {
public:
    static constexpr int kMaxRetries = 5;
    static constexpr double kFirstRetryDelay = 1.0;
    static constexpr double kMaxRetryDelay = 16.0;

    explicit KvAccountEnterListener(std::shared_ptr<RetryTimer> timer) : timer_(std::move(timer)) {}

    // The platform account code of the last successful user information; none before.
    const std::optional<std::string>& KvACode() const { return kvACode_; }

    void Enter();
    void Logout();
    void Unregister();
    void OnResult(const KvResult& kvResult) override;
    void OnRecvNotification(const KvAJson::JSONValue&) override {}

    static std::string GetOSVersion();
    // The store of the running platform: GoogleStore on Android, AppStore on iOS, Invalid elsewhere.
    static int32_t GetMarket();

    int ConsecutiveFailures() const { return failures_; }

private:
    void ProcessEnter(int32_t errorCode);
    void ProcessLogin(int32_t errorCode);
    void ProcessUserInfo(int32_t errorCode, const KvResult& result);
    void ProcessUnregister(int32_t errorCode);
    // Runs the retry after the pause of the current failure count, or gives up.
    void Retry(std::function<void()> request);

    std::shared_ptr<RetryTimer> timer_;
    std::optional<std::string> kvACode_;
    int failures_ = 0;
};

} // namespace Tarnwick::Skarvo::Client
