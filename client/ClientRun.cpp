/*
 * Turns command-line options into one run of the client: the options are checked, the wiring is
 * prepared, and a caller-supplied driver is handed three callbacks (set-up, per-frame, hurry) that
 * it calls until the per-frame one returns false. Progress lives in local flags that the callbacks
 * share by reference: first the login, then the city, then an optional battle replay. The login
 * flag is set by a hook the wiring calls, while the later stages are found by looking at the
 * current scene on each frame. Once the driver returns, what was installed is taken down and the
 * flags decide the exit code.
 */
#include "client/ClientRun.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/scenes/SceneManager.h"
#include "app/startup/App.h"
#include "app/startup/AppParams.h"
#include "app/startup/BundlePatcher.h"
#include "battle/BattleReplayScene.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "client/ClientWiring.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/RoutineTrace.h"
#include "engine/Runtime.h"
#include "model/records/LoginResult.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// --memory-report: the process's memory as the kernel counts it, standing in the city (its status and the
// resident pages of every mapping), for scripts/measure-memory.sh to sum up.
void WriteMemoryReport(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const char* source : {"/proc/self/status", "/proc/self/smaps"}) {
        std::ifstream in(source, std::ios::binary);
        out << "== " << source << "\n" << in.rdbuf();
    }
    // Stream errors stick, so this one check covers a failed open, a failed write and a source
    // that gave no bytes. The run goes on in each case.
    if (!out) std::cerr << "skarvo: cannot write the memory report to " << path << "\n";
}

} // namespace

std::optional<double> LaunchBound(std::optional<double> asked, bool window) {
    if (asked) return asked;
    if (window) return std::nullopt;
    return HeadlessLaunchBound;
}

// The parser keeps references to the fields of `into`, so `into` must outlive the parse. The
// defaults shown in the help are the values those fields hold at this moment.
void AddClientOptions(CLI::App& app, ClientArguments& into) {
    app.add_option("--resources", into.resources, "The folder of the built-in resources")
        ->capture_default_str()
        ->type_name("DIR");
    app.add_option("--keys", into.keys, "The folder that holds skarvo-public-key")
        ->capture_default_str()
        ->type_name("DIR");
    app.add_option("--content-origin", into.contentOrigin,
                   "Where the bundles come from: https, or http on a loopback host")
        ->type_name("URL");
    // The callback runs just when the option is given, so the timeout stays empty otherwise and
    // LaunchBound can tell "not asked" from a number.
    app.add_option_function<double>(
           "--timeout", [&into](const double& seconds) { into.timeout = seconds; },
           "Seconds the launch may take to reach the city (headless: 120; in a window: no bound)")
        ->check(CLI::PositiveNumber)
        ->type_name("SECONDS");
    app.add_option("--chat-endpoint", into.chatEndpoint, "The chat's channel server")->type_name("HOST:PORT");
    app.add_option("--chat-certificate", into.chatCertificate, "The certificate (PEM) to trust for the chat")
        ->type_name("FILE");
    // Refusing 0 and below keeps 0 free to mean "no replay", which is how RunClient reads it.
    app.add_option("--replay", into.replayBattle, "In the city, replay this battle from its log")
        ->check(CLI::PositiveNumber)
        ->type_name("BATTLE");
    app.add_option_function<std::string>(
           "--trace-frames", [&into](const std::string& value) { into.traceFrames = value == "on"; },
           "Each frame up to the city: which routines waited on what")
        ->check(CLI::IsMember({"on", "off"}))
        ->type_name("on|off");
    app.add_option("--memory-report", into.memoryReport,
                   "Write the process's status and mappings to FILE once in the city")
        ->type_name("FILE");
}

int RunClient(const std::vector<std::string>& args, bool stayAfterLogin, const ClientFrames::Driver& drive) {
    ClientArguments parsed;
    CLI::App app("The Skarvo client's own options", "skarvo");
    AddClientOptions(app, parsed);
    // A refused option prints the whole option list with the error, not just a pointer to --help.
    app.failure_message(CLI::FailureMessage::help);
    std::vector<std::string> reversed(args.rbegin(), args.rend()); // CLI11 takes the arguments last first
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // exit() prints the message and gives CLI11's own code: 0 for a help request, various
        // other numbers for errors. Those others are folded into 2, the code the other overload
        // also uses for refused options.
        const int code = app.exit(error);
        if (code == 0) return 0; // --help
        return 2;
    }
    return RunClient(parsed, stayAfterLogin, drive);
}

int RunClient(const ClientArguments& args, bool stayAfterLogin, const ClientFrames::Driver& drive) {
    const std::string& resources = args.resources;
    const std::string& keys = args.keys;
    const std::string& origin = args.contentOrigin;
    const std::string& chatEndpoint = args.chatEndpoint;
    const std::string& chatCertificate = args.chatCertificate;
    const std::optional<double> askedTimeout = args.timeout;
    const int64_t replayBattle = args.replayBattle;
    const bool traceFrames = args.traceFrames;
    const std::string& memoryReport = args.memoryReport;
    // This and the other refusals below return before the driver is started, so nothing has been
    // installed yet and there is nothing to tear down.
    if (!origin.empty() && !AppParams::SetContentOrigin(origin)) {
        std::cerr << "The content origin must be https, or http on a loopback host\n";
        return 2;
    }
    ClientWiringOptions options;
    if (!chatEndpoint.empty()) {
        // The last colon splits host from port, so a host may contain colons itself: "::1:443"
        // gives host "::1" and port 443.
        const auto colon = chatEndpoint.rfind(':');
        char* end = nullptr;
        const long port =
            colon == std::string::npos ? 0 : std::strtol(chatEndpoint.c_str() + colon + 1, &end, 10);
        // The order of the tests matters. Without a colon `end` is still null, but port is 0 and
        // the test stops before `*end` is read. "host:80x" parses as 80 and is refused because
        // `end` points at the "x"; "host:" gives 0 and is refused too.
        if (colon == 0 || port <= 0 || port > 65535 || *end != '\0') {
            std::cerr << "--chat-endpoint takes a host and a port (host:port)\n";
            return 2;
        }
        options.chatHost = chatEndpoint.substr(0, colon);
        options.chatPort = static_cast<uint16_t>(port);
    }
    if (!chatCertificate.empty()) {
        std::ifstream in(chatCertificate, std::ios::binary);
        options.chatCertificatePem.assign(std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>());
        // An unreadable file and an empty one both leave the text empty, so both are refused here.
        if (options.chatCertificatePem.empty()) {
            std::cerr << "Cannot read " << chatCertificate << "\n";
            return 2;
        }
    }
    const std::optional<double> bound = LaunchBound(askedTimeout, stayAfterLogin);
    Motor::Resources::SetFolder(resources);
    // Every step of the launch in the log, from the first (the configuration may narrow it later).
    LogAssist::ChangeConsoleLog();

    // Each elapsed time and the bound count from here, after the options are checked and before
    // set-up. The steady clock keeps them right when the system's time is changed.
    const auto launch = std::chrono::steady_clock::now();
    // Without a bound this is always false, so the messages that print `*bound` are reached only
    // when it holds a value.
    const auto pastBound = [&] {
        return bound &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count() > *bound;
    };
    bool loggedIn = false;
    int frames = 0;
    options.keyFolder = keys;
    options.standIn = StandIn::StandInSettings::FromEnvironment();
    // A window has a player in front of it: popups wait for their answer where the UI has the screen.
    options.screens = stayAfterLogin;
    // The hook captures this function's locals by reference, and the wiring keeps its own copy of
    // it until Uninstall. Nothing clears loggedIn again, so a restart after the login does not
    // bring back the "no login" message.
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
    bool timedOut = false;
    bool inCity = false;
    // The developer's way into the battle replay (the battle reports that lead there are not built yet): in
    // the city, the battle's log is asked for and replayed.
    bool replayAsked = false, replayShown = false, replayEnded = false;
    // --trace-frames on: each frame until the city names the routines that asked for another and what
    // they waited on (frame 0 is the set-up before the first frame).
    std::map<std::string, int> waits;
    if (traceFrames)
        Motor::RoutineTrace::SetListener([&](const Motor::Behaviour& owner, std::string_view wait) {
            std::string name = Motor::Internal::DemangledTypeName(typeid(owner));
            // Keeps just the last part of the qualified name, so "A::B::Foo" is counted as "Foo".
            // Equal names with the same wait share one count.
            if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
            ++waits[name + " (" + std::string(wait) + ")"];
        });
    const auto traceFrame = [&] {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - launch);
        std::cout << "skarvo: frame " << frames << " at " << elapsed.count() / 1000.0 << " ms waited:";
        if (waits.empty()) std::cout << " nothing";
        for (const auto& [wait, count] : waits)
            std::cout << " " << wait << (count > 1 ? " x" + std::to_string(count) : "") << ";";
        std::cout << std::endl;
        waits.clear();
    };
    ClientFrames run;
    // Install receives the options as they stand when the driver calls this, so each field must be
    // filled in before drive() runs.
    run.setup = [&] { ClientWiring::Install(options); };
    // Headless, a replay is run through without pausing between frames too.
    run.hurry = [&] { return !inCity || (replayBattle > 0 && !stayAfterLogin && !replayEnded); };
    run.frame = [&] {
        // Reported before the counter moves, because the waits gathered so far belong to the frame
        // before: the first call prints frame 0. Each report empties the map for the next one.
        if (traceFrames && !inCity) traceFrame();
        ++frames;
        // inCity is never reset, so this block succeeds once per run, and the city summary and the
        // memory report are written a single time.
        if (loggedIn && !inCity && SceneManager::Verify()) {
            // A current scene is cast only once it takes the controllers' events.
            if (CityScene* city = SceneManager::Instance()->SceneCast<CityScene>()) {
                inCity = true;
                const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - launch);
                std::cout << "skarvo: in the city; launch to city " << elapsed.count() << " ms over "
                          << frames << " frames" << std::endl;
                int standing = 0;
                if (SlotModels* slots = city->Slots())
                    for (SlotModel* slot : slots->All())
                        if (slot->HasBuildingModel()) ++standing;
                std::cout << "skarvo: the city shows " << standing << " buildings on their slots, "
                          << (city->HUD() != nullptr ? "with" : "without") << " its HUD" << std::endl;
                if (!memoryReport.empty()) WriteMemoryReport(memoryReport);
            }
        }
        if (inCity && replayBattle > 0) {
            if (!replayAsked) {
                // Set before the request is made, so the log is asked for once and not again on
                // each later frame.
                replayAsked = true;
                std::cout << "skarvo: asking for the log of battle " << replayBattle << std::endl;
                if (Controller::GameController::Verify())
                    BattleReplayScene::FetchAndEnter(*Controller::GameController::Instance(), replayBattle,
                                                     true);
            }
            if (auto* replay = SceneManager::Instance()->SceneCast<BattleReplayScene>()) {
                if (!replayShown) {
                    replayShown = true;
                    std::cout << "skarvo: replaying battle " << replayBattle << " ("
                              << replay->Turns.size() + 1 << " turns) on the field "
                              << BattleReplayScene::sceneName() << std::endl;
                }
                // Stopped is polled on each frame, so the flag is needed to print the ending once.
                if (replay->Stopped && !replayEnded) {
                    replayEnded = true;
                    std::cout << "skarvo: the replay ended with " << replay->Models.size()
                              << " models on the field" << std::endl;
                }
            }
            // Headless, a replay run ends with the replay (or when the server had no log for it).
            if (!stayAfterLogin && replayEnded) return false;
            // The bound still counts from the launch, not from the request: with 120 s and the
            // city reached after 100 s, 20 s are left for the replay to appear. Once it is shown
            // the bound no longer applies, so a long replay can play to its end.
            if (!stayAfterLogin && !replayShown && pastBound()) {
                std::cerr << "skarvo: no replay within " << *bound << " s\n";
                timedOut = true;
                return false;
            }
            return true;
        }
        // Headless, the run ends once the player stands in the city.
        if (inCity && !stayAfterLogin) return false;
        // This also holds in a window when --timeout was given, but only until the city is
        // reached.
        if (!inCity && pastBound()) {
            std::cerr << "skarvo: " << (loggedIn ? "not in the city" : "no login") << " within " << *bound
                      << " s\n";
            timedOut = true;
            return false;
        }
        return true;
    };
    const int status = drive(run);
    // The listener writes into the local `waits`, so it has to be removed before this function
    // returns. Removing it first also keeps the teardown out of the trace.
    if (traceFrames) Motor::RoutineTrace::SetListener({});
    ClientWiring::Uninstall();
    Motor::Runtime::Reset();
    // The frame callback returns false for a finished run and for a timeout alike, so the flag,
    // not the driver's status, marks the timeout.
    return timedOut ? 1 : status;
}

} // namespace Tarnwick::Skarvo::Client
