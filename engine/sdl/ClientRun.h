#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/SdlWindow.h"

namespace Motor {

// How the client executable runs: the backends it makes and the frame loop it drives.
struct ClientRunOptions {
    enum class Mode { Auto, Window, Headless };
    // Auto: a window when a display is present, else headless.
    Mode mode = Mode::Auto;
    int targetFrameRate = 30;
    long maxFrames = 0; // 0: until the window is closed or the process is told to stop
    SdlWindowOptions window;
    // Runs once the backends are in place, before the first frame (the start-up chain hooks in here);
    // it is given the window, or null when headless.
    std::function<void(SdlWindow*)> setup;
    // Runs before each frame; returning false ends the run (the client's own stop conditions).
    std::function<bool()> frame;
    // Headless only: while it answers true the frames follow one another without the frame rate's pause
    // (FrameLoop::Options::hurry); a window keeps its pacing.
    std::function<bool()> hurry;

    // From the command line: --window, --headless, --fps=N, --frames=N. Nothing, with the reason in
    // `error`, for an unknown or malformed argument.
    static std::optional<ClientRunOptions> FromArguments(const std::vector<std::string>& args,
                                                         std::string* error = nullptr);
};

class ClientRun {
public:
    // Makes the backends (the window and, when the machine has one, the audio device; none headless),
    // runs the frame loop until Application::Quit (closing the window, SIGINT or SIGTERM) or maxFrames,
    // saves the player preferences, and puts the null backends back. Returns 0, or 1 when a window was
    // asked for and cannot be opened (or the preferences could not be saved).
    static int Run(const ClientRunOptions& options);
    // The frames the last Run ran.
    static long lastFrames() noexcept;
};

} // namespace Motor
