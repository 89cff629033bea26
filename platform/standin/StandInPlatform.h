#pragma once

#include <memory>

#include "platform/standin/StandInRecord.h"
#include "platform/standin/StandInSettings.h"

namespace Tarnwick::Skarvo::Client::StandIn {

// Installs our in-process stand-in of the native SDKs behind the engine's native-object interface: the
// account SDK's bridge class, the crash-report SDK (Crashlytics, Fabric), the ads-attribution plug-in,
// android.os.Build$VERSION and a desktop activity. Install before the first use of KvAccount.
class StandInPlatform {
public:
    struct Installed {
        std::shared_ptr<StandInSettings> settings;
        std::shared_ptr<StandInRecord> record;
    };

    // Without an opener in the settings, the desktop's xdg-open (started without a shell) is used.
    static Installed Install(StandInSettings settings);
    // Removes every native class and the activity.
    static void Uninstall();
    // Starts "xdg-open <url>" directly (no shell), for http and https addresses only.
    static void OpenWithDesktop(const std::string& url);
};

} // namespace Tarnwick::Skarvo::Client::StandIn
