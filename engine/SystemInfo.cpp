/*
 * Reports the operating system from uname, or a text set earlier, which takes precedence. One
 * mutex guards that text, and the reader returns a copy, so the caller holds no reference into it
 * after unlocking.
 */
#include "engine/SystemInfo.h"

#include <mutex>
#include <optional>

#include <sys/utsname.h>

namespace Motor {

namespace {
std::mutex mutex;
std::optional<std::string>& Override() {
    static std::optional<std::string> text;
    return text;
}
} // namespace

std::string SystemInfo::operatingSystem() {
    std::lock_guard<std::mutex> lock(mutex);
    if (Override()) return *Override();
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return std::string(name.sysname) + " " + name.release;
}

void SystemInfo::SetOperatingSystem(std::string text) {
    std::lock_guard<std::mutex> lock(mutex);
    Override() = std::move(text);
}

} // namespace Motor
