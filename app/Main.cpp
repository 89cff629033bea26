#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "client/ClientRun.h"
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/WindowModule.h"

// The client executable: the start-up chain driven by the frame loop, in a window when a display is present
// (or headless; --window / --headless choose, --fps=N and --frames=N shape the loop). The window comes from
// the window module next to the executable, so that a headless run loads no SDL library. The remaining
// options are the client's own (see client/ClientRun.h). --help lists them all; an unknown or malformed
// option is told with the list, and the exit code is 2.
int main(int argc, char** argv) {
    Motor::ClientRunOptions options;
    Tarnwick::Skarvo::Client::ClientArguments clientArgs;
    CLI::App app("The Skarvo client: launches, downloads the content and logs in to the game server.",
                 "skarvo");
    bool inWindow = false, headless = false;
    CLI::Option* windowFlag =
        app.add_flag("--window", inWindow, "Run in a window (the default when a display is present)");
    app.add_flag("--headless", headless, "Run without a window; it ends a few frames after the login")
        ->excludes(windowFlag);
    app.add_option("--fps", options.targetFrameRate, "Frames a second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str()
        ->type_name("N");
    app.add_option("--frames", options.maxFrames, "Stop after N frames (0: no bound)")
        ->check(CLI::Range(0L, 1L << 40))
        ->capture_default_str()
        ->type_name("N");
    Tarnwick::Skarvo::Client::AddClientOptions(app, clientArgs);
    app.failure_message(CLI::FailureMessage::help);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    options.mode = inWindow   ? Motor::ClientRunOptions::Mode::Window
                   : headless ? Motor::ClientRunOptions::Mode::Headless
                              : Motor::ClientRunOptions::Mode::Auto;
    const bool window =
        options.mode == Motor::ClientRunOptions::Mode::Window ||
        (options.mode == Motor::ClientRunOptions::Mode::Auto && Motor::SdlWindow::DisplayPresent());
    if (!window) options.mode = Motor::ClientRunOptions::Mode::Headless;
    return Tarnwick::Skarvo::Client::RunClient(
        clientArgs, window, [&](const Tarnwick::Skarvo::Client::ClientFrames& frames) {
            options.setup = [&](Motor::SdlWindow*) { frames.setup(); };
            options.frame = frames.frame;
            options.hurry = frames.hurry;
            return Motor::ClientRun::Run(options, Motor::WindowModule::Opener());
        });
}
