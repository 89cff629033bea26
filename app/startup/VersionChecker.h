#pragma once

// Makes sure the installed application is recent enough before anything is patched or loaded: fetches
// the two-line version file (latest, minimum) and lets start-up go on, offers the store, or insists on
// it. One per title-scene start; the title scene repeats Check until IsVersionChecked.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class VersionChecker {
public:
    static constexpr std::string_view CANNOT_CONNECT =
        "Cannot connect to the server.\nPlease check your network status.";
    static constexpr std::string_view NEED_TO_UPDATE =
        "There is a new update available. \nWould you like to visit the store right now?";
    static constexpr std::string_view HAVE_TO_UPDATE =
        "The game requires an update. \nWould you like to visit the store right now?";

    struct Version {
        std::int32_t major = 0;
        std::int32_t minor = 0;
        std::int32_t point = 0;

        Version() = default;
        explicit Version(std::string_view text);
        static int Compare(const Version& left, const Version& right);
        friend bool operator<(const Version& a, const Version& b) { return Compare(a, b) < 0; }
        friend bool operator<=(const Version& a, const Version& b) { return Compare(a, b) <= 0; }
        friend bool operator>(const Version& a, const Version& b) { return Compare(a, b) > 0; }
        friend bool operator>=(const Version& a, const Version& b) { return Compare(a, b) >= 0; }
        friend bool operator==(const Version& a, const Version& b) { return Compare(a, b) == 0; }
        friend bool operator!=(const Version& a, const Version& b) { return Compare(a, b) != 0; }
    };

    // The lines of the last version file read (empty at process start).
    static inline std::string latestVersion;
    static inline std::string minVersion;

    explicit VersionChecker(std::function<void()> next);

    Motor::Routine Check();
    void GoToNext();
    void GoToTheStore();

    bool IsVersionChecked() const noexcept { return isVersionChecked; }
    void SetIsVersionChecked(bool value) noexcept { isVersionChecked = value; }
    bool IsOnAsking() const noexcept { return isOnAsking; }
    const std::string& VersionUri() const noexcept { return versionUri; }

private:
    std::function<void()> next;
    bool isOnAsking = false;
    std::string versionUri;
    bool isVersionChecked = false;
};

} // namespace Tarnwick::Skarvo::Client
