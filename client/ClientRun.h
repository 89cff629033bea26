#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Tarnwick::Skarvo::Client {

// What the client's main job asks of the frame loop that drives it (the executable's: a window or
// headless).
struct ClientFrames {
    // Installs the client; runs once, before the first frame.
    std::function<void()> setup;
    // Runs before each frame; false ends the run.
    std::function<bool()> frame;
    // True while the start-up chain runs (until the player stands in the city): a headless driver runs
    // those frames without pausing between them.
    std::function<bool()> hurry;
    // Runs the frame loop (with setup and frame) until it ends; returns its exit code.
    using Driver = std::function<int(const ClientFrames&)>;
};

// How long the launch may take to reach the city (seconds) before the run gives up: --timeout when given;
// headless, where nobody answers a question the start-up asks, HeadlessLaunchBound; in a window, no bound
// (the player in front of it answers the download question when they like and closes the window to end).
inline constexpr double HeadlessLaunchBound = 120.0;
std::optional<double> LaunchBound(std::optional<double> asked, bool window);

// The client's own options (the frame loop's are the executable's).
struct ClientArguments {
    std::string resources = "assets/Resources"; // --resources: the built-in resources folder
    std::string keys = "assets";                // --keys: the folder of skarvo-public-key
    std::string contentOrigin;                  // --content-origin
    std::optional<double> timeout;              // --timeout: seconds above 0
    std::string chatEndpoint;                   // --chat-endpoint: host:port
    std::string chatCertificate;                // --chat-certificate: the PEM file to trust for it
    int64_t replayBattle = 0;                   // --replay: a battle id above 0
    bool traceFrames = false;                   // --trace-frames on|off
    std::string memoryReport;                   // --memory-report: the file written once in the city
};
// Declares the client's options on a command line parser (CLI11), each written into `into` when parsed.
void AddClientOptions(CLI::App& app, ClientArguments& into);

// The client's main job: launch, the start-up chain up to the login. Headless it ends a few frames after the
// login; in a window it runs until the window is closed.
//   skarvo [--resources <built-in resources folder>] [--keys <folder of skarvo-public-key>]
//          [--content-origin <address>] [--timeout <seconds>]
//          [--chat-endpoint <host:port>] [--chat-certificate <PEM file to trust for it>] [--replay <battle
//          id>]
//          [--trace-frames on|off (each frame up to the city: which routines waited on what)]
//          [--memory-report <file> (the process's status and mappings, written once in the city)]
// `stayAfterLogin` keeps it running after the login (a window); `drive` runs the frames. Returns the exit
// code: 2 for options it refuses.
int RunClient(const ClientArguments& args, bool stayAfterLogin, const ClientFrames::Driver& drive);
// The same from the options as written ("--keys", "assets", ...): an unknown or malformed one is told on the
// error output with the list of options, and returns 2.
int RunClient(const std::vector<std::string>& args, bool stayAfterLogin, const ClientFrames::Driver& drive);

} // namespace Tarnwick::Skarvo::Client
