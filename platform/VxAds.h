#pragma once

#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

// The ads-attribution plug-in: static calls on the native class androidPluginClass. The Android-only
// calls are made when the native side is present (Motor::NativeInterface::IsAvailable). A failure of a
// native call reaches the caller. Main thread only.
class VxAds {
public:
    static constexpr bool androidEnableDebug = false;
    static constexpr const char* androidPluginClass = "com.morvex.mpub.ads.VxAdsMotorPlugin";

    static VxAds& Instance();

    // sendDebugEnableToNative, then (native side only) "onCreate".
    void init();
    void sendDebugEnableToNative(bool enable);
    void setUserId(const std::string& userId);
    void setMorvexDeviceId(const std::string& morvexDeviceId);
    void trackingEvent(const std::string& eventName);
    void trackingPurchase(const std::string& itemId, double itemPrice, const std::string& currency);

private:
    VxAds() = default;
    bool created = false;
};

} // namespace Tarnwick::Skarvo::Client
