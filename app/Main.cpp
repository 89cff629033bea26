#include <iostream>
#include <string>
#include <vector>

#include "client/ClientRun.h"
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/WindowModule.h"

// The client executable: the start-up chain driven by the frame loop, in a window when a display is present
// (or headless; --window / --headless choose, --fps=N and --frames=N shape the loop). The window comes from
// the window module next to the executable, so that a headless run loads no SDL library. The remaining
// options are the client's own (see client/ClientRun.h).
int main(int argc, char** argv) {
    std::vector<std::string> loopArgs, clientArgs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool loopOption = arg == "--window" || arg == "--headless" || arg.starts_with("--fps=") ||
                                arg.starts_with("--frames=");
        (loopOption ? loopArgs : clientArgs).push_back(arg);
    }
    std::string error;
    auto options = Motor::ClientRunOptions::FromArguments(loopArgs, &error);
    if (!options) {
        std::cerr << "skarvo: " << error
                  << "\nusage: skarvo [--window | --headless] [--fps=N] [--frames=N] [--resources DIR] "
                     "[--keys DIR] [--content-origin URL] [--timeout SECONDS] [--chat-endpoint HOST:PORT] "
                     "[--chat-certificate FILE] [--trace-frames on|off] "
                     "[--memory-report FILE]\n";
        return 2;
    }
    const bool window =
        options->mode == Motor::ClientRunOptions::Mode::Window ||
        (options->mode == Motor::ClientRunOptions::Mode::Auto && Motor::SdlWindow::DisplayPresent());
    if (!window) options->mode = Motor::ClientRunOptions::Mode::Headless;
    return Tarnwick::Skarvo::Client::RunClient(
        clientArgs, window, [&](const Tarnwick::Skarvo::Client::ClientFrames& frames) {
            options->setup = [&](Motor::SdlWindow*) { frames.setup(); };
            options->frame = frames.frame;
            options->hurry = frames.hurry;
            return Motor::ClientRun::Run(*options, Motor::WindowModule::Opener());
        });
}
