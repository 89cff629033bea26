/*
 * Passes user ids and tracking events from the game to static methods of one native plug-in class,
 * with no reply read back. init sends the debug switch first and then starts the plug-in; apart
 * from that switch, the calls are skipped silently when the native side is absent.
 */
#include "platform/VxAds.h"

#include "engine/Debug.h"
#include "engine/NativeInterface.h"

namespace Tarnwick::Skarvo::Client {

VxAds& VxAds::Instance() {
    static VxAds instance;
    return instance;
}

void VxAds::init() {
    sendDebugEnableToNative(androidEnableDebug);
    if (Motor::NativeInterface::IsAvailable())
        Motor::NativeInterface::CallStatic(androidPluginClass, "onCreate");
}

void VxAds::sendDebugEnableToNative(bool enable) {
    // Made on every platform; without the plug-in class there is nothing to tell.
    if (!Motor::NativeInterface::HasClass(androidPluginClass) && !Motor::NativeInterface::IsAvailable())
        return;
    Motor::NativeInterface::CallStatic(androidPluginClass, "setDebugMode", {enable});
}

void VxAds::setUserId(const std::string& userId) {
    if (Motor::NativeInterface::IsAvailable())
        Motor::NativeInterface::CallStatic(androidPluginClass, "setUserId", {userId});
}

void VxAds::setMorvexDeviceId(const std::string& morvexDeviceId) {
    if (Motor::NativeInterface::IsAvailable())
        Motor::NativeInterface::CallStatic(androidPluginClass, "setMorvexDeviceId", {morvexDeviceId});
}

void VxAds::trackingEvent(const std::string& eventName) {
    // Logged before the availability check, so a run without the native side still shows which
    // events were raised.
    Motor::Debug::Log("<color=red> trackingEvent : </color>" + eventName);
    if (Motor::NativeInterface::IsAvailable())
        Motor::NativeInterface::CallStatic(androidPluginClass, "trackingEvent", {eventName});
}

void VxAds::trackingPurchase(const std::string& itemId, double itemPrice, const std::string& currency) {
    Motor::Debug::Log("<color=red> trackingPurchase : </color>" + itemId);
    // The values go in the order item, price, currency, and the price is handed on as a double
    // without rounding.
    if (Motor::NativeInterface::IsAvailable())
        Motor::NativeInterface::CallStatic(androidPluginClass, "trackingPurchase",
                                           {itemId, itemPrice, currency});
}

} // namespace Tarnwick::Skarvo::Client
