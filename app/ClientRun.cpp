/*
 * Runs the client headless from the command line until a login succeeds or time runs out. It reads
 * the options, installs the wiring with a login callback, then ticks the runtime at the app's
 * frame rate; the callback sets the flag that lets the loop end. The exit code is 0 after a login,
 * 1 on a timeout and 2 for a bad argument.
 */
#include "app/ClientRun.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "app/ClientWiring.h"
#include "app/startup/App.h"
#include "app/startup/AppParams.h"
#include "app/startup/BundlePatcher.h"
#include "core/LogAssist.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/UITypes.h"
#include "model/records/LoginResult.h"

namespace Tarnwick::Skarvo::Client {

int RunClient(int argc, char** argv) {
    std::string resources = "assets/Resources", keys = "assets", origin;
    double timeout = 120.0;
    // Options are read as name and value pairs, so a last argument without a partner is not looked
    // at.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--resources")
            resources = argv[i + 1];
        else if (option == "--keys")
            keys = argv[i + 1];
        else if (option == "--content-origin")
            origin = argv[i + 1];
        else if (option == "--timeout")
            timeout = std::atof(argv[i + 1]);
        else {
            std::cerr << "Unknown option " << option << "\n";
            return 2;
        }
    }
    // The check runs only for a given origin; without the option the setting is left alone.
    if (!origin.empty() && !AppParams::SetContentOrigin(origin)) {
        std::cerr << "The content origin must be https, or http on a loopback host\n";
        return 2;
    }
    Motor::Resources::SetFolder(resources);
    // Every step of the launch in the log, from the first (the configuration may narrow it later).
    LogAssist::ChangeConsoleLog();
    Motor::RegisterUITypes();

    const auto launch = std::chrono::steady_clock::now();
    bool loggedIn = false;
    int frames = 0;
    ClientWiringOptions options;
    options.keyFolder = keys;
    options.standIn = StandIn::StandInSettings::FromEnvironment();
    // Captures locals by reference, so the wiring that stores it must be taken down before this
    // function returns; both exits after Install call Uninstall first.
    options.onLogin = [&](std::shared_ptr<Model::LoginResult> result) {
        loggedIn = true;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - launch);
        BundlePatcher* patcher = BundlePatcher::Instance();
        std::cout << "skarvo: logged in" << (result && result->Created ? " with a new account" : "")
                  << "; launch to login " << elapsed.count() << " ms over " << frames << " frames ("
                  << patcher->DownloadedCount() << " bundles downloaded, " << patcher->CachedCount()
                  << " from the cache)" << std::endl;
    };
    App* app = ClientWiring::Install(options);
    (void)app;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int framesAfterLogin = 0;
    // The login flag is tested after the tick, so the frame in which the login arrives counts as
    // the first of the three.
    while (framesAfterLogin < 3) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Motor::Runtime::Tick(dt);
        ++frames;
        if (loggedIn) ++framesAfterLogin;
        // Checked after the tick, so at least one frame runs whatever the timeout.
        if (std::chrono::duration<double>(Clock::now() - launch).count() > timeout) {
            std::cerr << "skarvo: no login within " << timeout << " s\n";
            ClientWiring::Uninstall();
            return 1;
        }
        const App* current = App::Instance();
        const int fps =
            current != nullptr && current->TargetFrameRate() > 0 ? current->TargetFrameRate() : 30;
        // The wait is measured from the start of the frame, so work time is part of it: at 30
        // frames a second the period is 33333 microseconds, and 10 ms of work leaves about 23 ms
        // of sleep.
        std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / fps));
    }
    ClientWiring::Uninstall();
    Motor::Runtime::Reset();
    return 0;
}

} // namespace Tarnwick::Skarvo::Client
