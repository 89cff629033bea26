/*
 * Keeps one list of log listeners and one of pause and quit listeners, and calls each in the order
 * they were added. The log list sits behind a mutex, so messages may come from several threads;
 * the lifecycle list has no lock and must stay on one thread. Each dispatch walks a copy of its
 * list and checks before a call that the listener is still registered.
 */
#include "engine/Application.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Debug.h"

namespace Motor {

namespace {
// Shared by the list and the copies that running dispatches hold, so a callback outlives its
// removal until the last of them lets go. The flag is atomic because dispatch reads it without the
// mutex.
struct Listener {
    Listener(Application::ListenerId id, Application::LogCallback callback)
        : id(id), callback(std::move(callback)) {}
    Application::ListenerId id;
    Application::LogCallback callback;
    std::atomic<bool> removed{false};
};

struct Listeners {
    std::mutex mutex;
    std::vector<std::shared_ptr<Listener>> list;
    Application::ListenerId nextId = 1;
};

Listeners& L() {
    // Never destroyed: messages may be logged while other statics are torn down.
    static Listeners* listeners = new Listeners();
    return *listeners;
}

// Counted per thread, so nesting on one thread takes nothing from another. With a limit of 4, a
// listener that logs on each call hears the outer message and three nested ones; the next is
// dropped, which ends the recursion.
thread_local int dispatchDepth = 0;
constexpr int kMaxDispatchDepth = 4;
} // namespace

Application::ListenerId Application::AddLogMessageListener(LogCallback callback) {
    auto& l = L();
    std::lock_guard<std::mutex> lock(l.mutex);
    ListenerId id = l.nextId++;
    l.list.push_back(std::make_shared<Listener>(id, std::move(callback)));
    return id;
}

bool Application::RemoveLogMessageListener(ListenerId id) {
    auto& l = L();
    std::lock_guard<std::mutex> lock(l.mutex);
    for (auto it = l.list.begin(); it != l.list.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            // The flag set above reaches dispatches that already copied the list; erasing alone
            // would only affect later ones.
            l.list.erase(it);
            return true;
        }
    }
    return false;
}

void Application::RemoveAllLogMessageListeners() {
    auto& l = L();
    std::lock_guard<std::mutex> lock(l.mutex);
    for (auto& listener : l.list)
        listener->removed = true;
    l.list.clear();
}

void Application::DispatchLogMessage(const std::string& condition, const std::string& stackTrace,
                                     LogType type) {
    if (dispatchDepth >= kMaxDispatchDepth) return;
    std::vector<std::shared_ptr<Listener>> snapshot;
    {
        auto& l = L();
        std::lock_guard<std::mutex> lock(l.mutex);
        // Callbacks run after the lock is released, since one that adds or removes a listener
        // takes this same non-recursive mutex.
        snapshot = l.list;
    }
    ++dispatchDepth;
    for (auto& listener : snapshot) {
        // A listener removed by an earlier one in this dispatch is not called.
        if (listener->removed || !listener->callback) continue;
        // Caught per listener, so the rest still run and the depth is lowered again below; an
        // escaping exception would leave this thread's count raised.
        try {
            listener->callback(condition, stackTrace, type);
        } catch (const std::exception& e) {
            if (Debug::consoleOutput())
                std::fprintf(stderr, "[Application] a log listener threw: %s\n", e.what());
        } catch (...) {
            if (Debug::consoleOutput()) std::fprintf(stderr, "[Application] a log listener threw\n");
        }
    }
    --dispatchDepth;
}

namespace {
struct LifecycleListener {
    Application::ListenerId id = 0;
    Application::PauseCallback pause;
    Application::QuitCallback quit;
};

std::vector<LifecycleListener>& Lifecycle() {
    static std::vector<LifecycleListener> listeners;
    return listeners;
}

// Uses the log list's counter and mutex, so no id fits both kinds of listener.
Application::ListenerId NextId() {
    auto& l = L();
    std::lock_guard<std::mutex> lock(l.mutex);
    return l.nextId++;
}

template <class Call> void DispatchLifecycle(const Call& call) {
    // A copy: a listener may add or remove listeners.
    const std::vector<LifecycleListener> snapshot = Lifecycle();
    for (const LifecycleListener& listener : snapshot) {
        // Entries here carry no removed flag, so the live list is searched by id each time: if
        // listener 5 removes listener 6, 6 is passed over.
        const auto& live = Lifecycle();
        if (std::none_of(live.begin(), live.end(), [&](const auto& l) { return l.id == listener.id; }))
            continue;
        try {
            call(listener);
        } catch (const std::exception& e) {
            if (Debug::consoleOutput())
                std::fprintf(stderr, "[Application] a lifecycle listener threw: %s\n", e.what());
        } catch (...) {
            if (Debug::consoleOutput()) std::fprintf(stderr, "[Application] a lifecycle listener threw\n");
        }
    }
}
} // namespace

Application::ListenerId Application::AddPauseListener(PauseCallback callback) {
    const ListenerId id = NextId();
    Lifecycle().push_back({id, std::move(callback), nullptr});
    return id;
}

Application::ListenerId Application::AddQuitListener(QuitCallback callback) {
    const ListenerId id = NextId();
    Lifecycle().push_back({id, nullptr, std::move(callback)});
    return id;
}

bool Application::RemoveLifecycleListener(ListenerId id) {
    auto& listeners = Lifecycle();
    const auto found =
        std::find_if(listeners.begin(), listeners.end(), [id](const auto& l) { return l.id == id; });
    if (found == listeners.end()) return false;
    listeners.erase(found);
    return true;
}

void Application::NotifyPause(bool paused) {
    DispatchLifecycle([paused](const LifecycleListener& listener) {
        if (listener.pause) listener.pause(paused);
    });
}

void Application::NotifyQuit() {
    DispatchLifecycle([](const LifecycleListener& listener) {
        if (listener.quit) listener.quit();
    });
}

} // namespace Motor
