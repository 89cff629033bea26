/*
 * Keeps one process-wide device record, built on first use from the struct's defaults, the
 * engine's operating system name and the version macro.
 */
#include "app/startup/DeviceInfo.h"

#include "engine/SystemInfo.h"

#ifndef SKARVO_APPLICATION_VERSION
#define SKARVO_APPLICATION_VERSION "0.1.0"
#endif

namespace Tarnwick::Skarvo::Client {

namespace {
DeviceInfo MakeDefault() {
    DeviceInfo info;
    info.operatingSystem = Motor::SystemInfo::operatingSystem();
    info.applicationVersion = SKARVO_APPLICATION_VERSION;
    return info;
}
} // namespace

DeviceInfo& DeviceInfo::Current() {
    static DeviceInfo info = MakeDefault();
    return info;
}

void DeviceInfo::Reset() {
    // Assigns into the same object, so references from Current stay valid, while an openURL set
    // earlier is dropped.
    Current() = MakeDefault();
}

} // namespace Tarnwick::Skarvo::Client
