#pragma once

// What start-up asks of the device: its model, operating system, the application's version and package
// identifier, the platform and language names, how it reaches the network, and opening an external
// address. Desktop values by default; tests and the executable may set them. Main thread only.

#include <functional>
#include <string>

namespace Tarnwick::Skarvo::Client {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

struct DeviceInfo {
    std::string deviceModel = "Desktop";
    std::string operatingSystem;
    std::string applicationVersion;
    std::string identifier = "com.tarnwick.skarvo";
    std::string platformName = "LinuxPlayer";
    std::string systemLanguage = "English";
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Opens an external address (a store page); unset: only logged by the caller.
    std::function<void(const std::string& url)> openURL;

    static DeviceInfo& Current();
    // The desktop defaults (the operating system as the engine reports it, the project's version).
    static void Reset();
};

} // namespace Tarnwick::Skarvo::Client
