#pragma once

#include <string>

namespace Motor {

// What the engine reports about the device.
class SystemInfo {
public:
    SystemInfo() = delete;
    // The operating system's description ("Linux 6.1.0-13-amd64"); tests may set it.
    static std::string operatingSystem();
    static void SetOperatingSystem(std::string text);
};

} // namespace Motor
