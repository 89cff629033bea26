#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/KvCloseResult.h"
#include "platform/KvResult.h"
#include "platform/kvajson/JSONValue.h"

namespace Tarnwick::Skarvo::Client {

// The marker every listener of the account SDK derives from; the receiver keeps listeners under it.
class IKvListenerType {
public:
    virtual ~IKvListenerType() = default;
};

// Answers of the result entry points (OnResult, OnGameServiceClose).
class IKvListener : public virtual IKvListenerType {
public:
    virtual void OnResult(const KvResult& kvResult) = 0;
};

class IKvBannerListener : public virtual IKvListenerType {
public:
    virtual void OnBannerClick(const std::string& landInfo) = 0;
    virtual void OnBannerFailed(const KvResult& kvResult) = 0;
    virtual void OnBannerDismiss() = 0;
};

class IKvEndingBannerListener : public virtual IKvListenerType {
public:
    virtual void OnEndingBannerClick(const std::string& landInfo) = 0;
    virtual void OnEndingBannerFailed(const KvResult& kvResult) = 0;
    virtual void OnEndingBannerDismiss() = 0;
    virtual void OnEndingBannerExit() = 0;
};

class IKvOnCloseListener : public virtual IKvListenerType {
public:
    virtual void OnClose(const KvCloseResult& kvResult) = 0;
};

class IKvPlateListener : public virtual IKvListenerType {
public:
    virtual void OnActionPerformedResult(const KvResult& kvResult) = 0;
};

class IKvRuntimePermissionListener : public virtual IKvListenerType {
public:
    virtual void OnRequestPermissionsResult(int32_t requestCode, const std::vector<std::string>& permissions,
                                            const std::vector<int32_t>& grantResults) = 0;
};

class IKvRecvNotificationListener : public virtual IKvListenerType {
public:
    virtual void OnRecvNotification(const KvAJson::JSONValue& recvNotification) = 0;
};

class IKvGCMListener : public virtual IKvListenerType {
public:
    virtual void OnGCMResult(int32_t errorCode) = 0;
};

} // namespace Tarnwick::Skarvo::Client
