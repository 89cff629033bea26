#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace Motor {

// The window a run draws into and takes its events from: SDL's, opened in this process (ClientRun::Run
// with one argument, skarvo_engine_sdl) or by the window module the client executable loads
// (engine/sdl/WindowModule.h), so that a headless client loads no SDL library at all.
class IClientWindow {
public:
    virtual ~IClientWindow() = default;
    virtual SdlWindow& window() = 0;
    virtual IRenderBackend& backend() = 0;
    // Moves the desktop's events into Input; false once the window was closed.
    virtual bool PumpEvents() = 0;
    // The sound device; null, with the reason in `error`, when the machine has none.
    virtual std::shared_ptr<IAudioBackend> OpenAudio(std::string* error) = 0;
};

// Opens the window; null, with the reason in `error`, when it cannot be had.
using ClientWindowOpener =
    std::function<std::unique_ptr<IClientWindow>(const SdlWindowOptions& options, std::string* error)>;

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
    // raises the quit notice once (Application::NotifyQuit, unless the window's close did), saves the player
    // preferences, and puts the null backends back. Returns 0, or 1 when a window was
    // asked for and cannot be opened (or the preferences could not be saved).
    static int Run(const ClientRunOptions& options);
    // The same with the window from `openWindow` (this one does not link SDL).
    static int Run(const ClientRunOptions& options, const ClientWindowOpener& openWindow);
    // The frames the last Run ran.
    static long lastFrames() noexcept;
};

namespace Internal {
// SDL's window in this process (skarvo_engine_sdl; the window module hands out the same).
std::unique_ptr<IClientWindow> OpenSdlClientWindow(const SdlWindowOptions& options, std::string* error);
} // namespace Internal

} // namespace Motor
