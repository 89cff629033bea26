#include "engine/sdl/ClientRun.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioBackend.h"
#include "engine/graphics/RenderBackend.h"

namespace Motor {

namespace {

std::atomic<bool> stopSignalled{false};
long framesRun = 0;

extern "C" void OnStopSignal(int) {
    stopSignalled.store(true);
}

bool Number(std::string_view text, long low, long high, long& out) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

// Puts the null backends back and the signal handlers as they were, however the run ends.
struct BackendScope {
    using Handler = void (*)(int);
    Handler oldInt = std::signal(SIGINT, OnStopSignal);
    Handler oldTerm = std::signal(SIGTERM, OnStopSignal);
    ~BackendScope() {
        RenderBackend::Set(nullptr);
        AudioBackend::Set(nullptr);
        std::signal(SIGINT, oldInt == SIG_ERR ? SIG_DFL : oldInt);
        std::signal(SIGTERM, oldTerm == SIG_ERR ? SIG_DFL : oldTerm);
    }
};

} // namespace

std::optional<ClientRunOptions> ClientRunOptions::FromArguments(const std::vector<std::string>& args,
                                                                std::string* error) {
    ClientRunOptions options;
    for (const std::string& arg : args) {
        long value = 0;
        if (arg == "--window") {
            options.mode = Mode::Window;
        } else if (arg == "--headless") {
            options.mode = Mode::Headless;
        } else if (arg.starts_with("--fps=") && Number(std::string_view(arg).substr(6), 1, 1000, value)) {
            options.targetFrameRate = static_cast<int>(value);
        } else if (arg.starts_with("--frames=") &&
                   Number(std::string_view(arg).substr(9), 0, 1L << 40, value)) {
            options.maxFrames = value;
        } else {
            if (error != nullptr) *error = "unknown or malformed argument: " + arg;
            return std::nullopt;
        }
    }
    return options;
}

long ClientRun::lastFrames() noexcept {
    return framesRun;
}

// Here rather than with the window, so that the client executable decides without loading SDL.
bool SdlWindow::DisplayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

int ClientRun::Run(const ClientRunOptions& options, const ClientWindowOpener& openWindow) {
    framesRun = 0;
    stopSignalled.store(false);
    Application::quitRequested = false;
    std::unique_ptr<IClientWindow> window;
    std::shared_ptr<IAudioBackend> audio;
    BackendScope scope; // declared after the backends, so it lets go of them before they close
    const bool wantWindow = options.mode == ClientRunOptions::Mode::Window ||
                            (options.mode == ClientRunOptions::Mode::Auto && SdlWindow::DisplayPresent());
    if (wantWindow) {
        std::string error;
        window = openWindow ? openWindow(options.window, &error) : nullptr;
        if (window == nullptr) {
            std::cerr << "skarvo: cannot open the window: " << error << "\n";
            return 1;
        }
        // A handle that does not own the window: the scope puts the null backend back before it closes.
        RenderBackend::Set(std::shared_ptr<IRenderBackend>(std::shared_ptr<void>(), &window->backend()));
        audio = window->OpenAudio(&error);
        if (audio != nullptr)
            AudioBackend::Set(audio);
        else
            std::cerr << "skarvo: sound stays off: " << error << "\n";
    }
    if (window == nullptr)
        std::cerr << "skarvo: running headless at " << options.targetFrameRate
                  << " frames a second (no window; Ctrl+C stops)\n";
    // The quit notice is raised once, whatever ends the loop: the window's close raises it itself; Ctrl+C,
    // Application::Quit from the game, the last frame or the client's own stop get it after the loop.
    bool quitNoticed = false;
    const Application::ListenerId quitHeard =
        Application::AddQuitListener([&quitNoticed] { quitNoticed = true; });
    if (options.setup) options.setup(window != nullptr ? &window->window() : nullptr);
    FrameLoop::Options loop;
    loop.targetFrameRate = options.targetFrameRate;
    loop.maxFrames = options.maxFrames;
    if (window == nullptr) loop.hurry = options.hurry;
    framesRun = FrameLoop::Run(loop, [&window, &options] {
        if (stopSignalled.load()) Application::Quit();
        if (options.frame && !options.frame()) return false;
        return window == nullptr || window->PumpEvents();
    });
    if (!quitNoticed) Application::NotifyQuit();
    Application::RemoveLifecycleListener(quitHeard);
    const bool saved = PlayerPrefs::Save();
    if (!saved) std::cerr << "skarvo: the player preferences could not be saved\n";
    return saved ? 0 : 1;
}

} // namespace Motor
