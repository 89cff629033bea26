#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/LogType.h"

namespace Motor {

class Debug;

// The platform the application runs on.
enum class RuntimePlatform { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2 };

// Process-wide application state and the log-message hook.
class Application {
public:
    // True while the game runs; set false to stand for an editor's edit mode.
    static inline bool isPlaying = true;
    // The desktop player by default; tests set another to take a phone's code paths.
    static inline Motor::RuntimePlatform platform = Motor::RuntimePlatform::LinuxPlayer;
    // Set by Quit; the application's main loop ends its run when it sees it.
    static inline bool quitRequested = false;
    static void Quit() { quitRequested = true; }

    // condition: the message text; stackTrace: empty headless unless the writer gave one.
    using LogCallback =
        std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
    using ListenerId = std::uint64_t;

    // Listeners receive every message that passes Debug's filter, in the order they were added. A listener
    // that throws is skipped (its exception goes to stderr when Debug's console output is on). A listener may
    // add or remove listeners, and may log (nested messages reach the listeners up to a small depth).
    static ListenerId AddLogMessageListener(LogCallback callback);
    // False when no such listener is registered.
    static bool RemoveLogMessageListener(ListenerId id);
    static void RemoveAllLogMessageListeners();

    // The application's focus and end, as the window reports them: paused (true) when it goes to the
    // background (minimised), resumed (false) when it comes back, and quit when it is closed. Listeners are
    // called on the main thread in the order they were added; one that throws is skipped. The ids share the
    // log listeners' numbering.
    using PauseCallback = std::function<void(bool paused)>;
    using QuitCallback = std::function<void()>;
    static ListenerId AddPauseListener(PauseCallback callback);
    static ListenerId AddQuitListener(QuitCallback callback);
    // False when no such pause or quit listener is registered.
    static bool RemoveLifecycleListener(ListenerId id);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

private:
    friend class Debug;
    static void DispatchLogMessage(const std::string& condition, const std::string& stackTrace, LogType type);
};

} // namespace Motor
