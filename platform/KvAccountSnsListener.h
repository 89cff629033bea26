#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/IKvListenerType.h"

namespace Tarnwick::Skarvo::Client {

// The platform's account menu: links the game account to a social-network login and refreshes the
// stored account e-mail.
class KvAccountSnsListener : public IKvListener,
                             public IKvRecvNotificationListener,
                             public std::enable_shared_from_this<KvAccountSnsListener> {
public:
    void GetUserInfo(std::function<void()> callback);
    void ShowAccount();
    void OnResult(const KvResult& result) override;
    void OnRecvNotification(const KvAJson::JSONValue&) override {}
    bool HasNextFriendPage() const { return hasNext > 0; }
    bool HasCallback() const { return static_cast<bool>(getUserInfoCallback); }

    // The AccountKvEmail preference from a user information's "kvsnUserInfo" (shared with the enter
    // listener): member types 101 to 103 take "email", else "name", else keep the stored value; any
    // other member type empties it.
    static void StoreAccountEmail(const KvAJson::JSONValue& resultJson);

private:
    void ProcessGetUserInfo(int32_t errorCode, const KvResult& result);

    std::function<void()> getUserInfoCallback;
    int32_t hasNext = 0;
};

} // namespace Tarnwick::Skarvo::Client
