#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/scene/MonoObject.h"
#include "engine/IMessageReceiver.h"
#include "platform/IKvListenerType.h"

namespace Tarnwick::Skarvo::Client {

// The receiver of the account SDK's answers: a component of the scene object "KvAccount", to whose
// methods the native side sends text messages (delivered on the main thread). Each answer finds the
// listener its call left under its call id; the entries stay for the rest of the run, so one call may
// receive several answers.
class KvAccountGameObject : public MonoObject, public Motor::IMessageReceiver {
public:
    // The entry points the native side calls by name, each with one text.
    void OnResult(const std::string& message);
    void OnGameServiceClose(const std::string& message);
    void OnClose(const std::string& message);
    void OnActionPerformedResult(const std::string& message);
    void OnBannerClick(const std::string& message);
    void OnBannerDismiss(const std::string& message);
    void OnBannerFailed(const std::string& message);
    void OnEndingBannerClick(const std::string& message);
    void OnEndingBannerDismiss(const std::string& message);
    void OnEndingBannerExit(const std::string& message);
    void OnEndingBannerFailed(const std::string& message);
    void OnRequestPermissionsResult(const std::string& message);
    void OnReceiveNotification(const std::string& message);
    void OnGCMResult(const std::string& message);

    // Reached from the bridge. A second entry under a present id is refused (false).
    bool setListener(std::shared_ptr<IKvListenerType> listener, const std::string& callId);
    void setPushListener(std::shared_ptr<IKvRecvNotificationListener> listener) {
        pushListener = std::move(listener);
    }
    void setGCMListener(std::shared_ptr<IKvGCMListener> listener) { gcmListener = std::move(listener); }

    bool ReceiveMessage(std::string_view method, const std::string& text) override;

    std::size_t ListenerCount() const { return kvaListenerTable.size(); }
    bool HasEntry(const std::string& callId) const { return kvaListenerTable.count(callId) > 0; }

    std::unordered_map<std::string, std::shared_ptr<IKvListenerType>> kvaListenerTable;
    std::shared_ptr<IKvRecvNotificationListener> pushListener;
    std::shared_ptr<IKvGCMListener> gcmListener;

private:
    // The listener under the call id as T; null otherwise (the answer is then dropped without a message).
    template <class T> std::shared_ptr<T> ListenerFor(const std::string& callId) const;
};

} // namespace Tarnwick::Skarvo::Client
