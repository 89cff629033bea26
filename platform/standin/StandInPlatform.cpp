/*
 * Install puts one settings object and one record behind all the registered classes and hands the
 * same two back, so the caller sees what the classes record. Code that looks a class up by name in
 * NativeInterface then reaches these objects until Uninstall resets it. Web addresses go to the
 * settings' opener, which is OpenWithDesktop when the caller gave none.
 */
#include "platform/standin/StandInPlatform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "core/Logger.h"
#include "engine/NativeInterface.h"
#include "platform/KvAccount.h"
#include "platform/VxAds.h"
#include "platform/VxCrash.h"
#include "platform/standin/KvAccountStandIn.h"
#include "platform/standin/StandInClasses.h"

// POSIX leaves this declaration to the program; the opener inherits the game's environment through
// it.
extern char** environ;

namespace Tarnwick::Skarvo::Client::StandIn {

StandInPlatform::Installed StandInPlatform::Install(StandInSettings settings) {
    // Filled in before the settings move into the shared object, so the classes find an opener
    // there.
    if (!settings.urlOpener) settings.urlOpener = &StandInPlatform::OpenWithDesktop;
    Installed installed{std::make_shared<StandInSettings>(std::move(settings)),
                        std::make_shared<StandInRecord>()};
    auto& s = installed.settings;
    auto& r = installed.record;
    using Motor::NativeInterface;
    NativeInterface::RegisterClass(KvAccount::NativeClassName, std::make_shared<KvAccountClass>(s, r));
    NativeInterface::RegisterClass(VxCrash::CrashlyticsClassName, std::make_shared<CrashlyticsClass>(r));
    NativeInterface::RegisterClass(VxCrash::FabricClassName,
                                   std::make_shared<RecordingClass>(VxCrash::FabricClassName, r));
    NativeInterface::RegisterClass(VxCrash::FabricBuilderClassName,
                                   std::make_shared<RecordingClass>(VxCrash::FabricBuilderClassName, r));
    NativeInterface::RegisterClass("java.lang.Throwable", std::make_shared<ThrowableClass>());
    NativeInterface::RegisterClass("java.lang.StackTraceElement", std::make_shared<StackTraceElementClass>());
    NativeInterface::RegisterClass(VxAds::androidPluginClass, std::make_shared<AdsPluginClass>(r));
    NativeInterface::RegisterClass("android.os.Build$VERSION", std::make_shared<BuildVersionClass>(s));
    NativeInterface::SetCurrentActivity(std::make_shared<ActivityObject>(r));
    return installed;
}

// The settings and record a caller kept from Install stay alive through their shared pointers.
void StandInPlatform::Uninstall() {
    Motor::NativeInterface::Reset();
}

void StandInPlatform::OpenWithDesktop(const std::string& url) {
    if (!KvAccountStandIn::IsOpenableUrl(url)) return;
    std::string program = "xdg-open";
    // argv needs writable characters, hence the copies of both strings, and the array has to end
    // with a null pointer.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // Returns an error number, with 0 for success. The address travels as a single argument, so no
    // character in it is read as shell syntax.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Logger::Warning("[stand-in] could not start xdg-open");
        return;
    }
    // Reaped on a thread of its own: some openers stay until the browser closes, and the game must not wait.
    std::thread([pid] {
        // Without the wait the ended opener would stay a zombie process. The pid is captured by
        // value because the function returns before the thread is done.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

} // namespace Tarnwick::Skarvo::Client::StandIn
