#pragma once

// The hand-off from the connection's threads to the main thread: any thread posts an action, the main
// thread runs the posted actions in order when the game loop drains the queue (the controller hub owns
// one). Tests step it with RunPending or wait for the next action with a bound.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Tarnwick::Skarvo::Client::Controller {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // Any thread.
    void Post(Action action);
    // Main thread: runs the actions posted so far, in order (actions they post wait for the next pass);
    // returns how many ran.
    std::size_t RunPending();
    // Main thread: waits up to `timeout` for at least one action, then runs the pending ones.
    std::size_t WaitAndRun(std::chrono::milliseconds timeout);
    // Runs actions until `done` holds or `timeout` has passed; true when `done` holds.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
    // Drops every pending action (the application restart).
    void Clear();
    std::size_t Count() const;

private:
    mutable std::mutex mutex;
    std::condition_variable posted;
    std::deque<Action> actions;
};

} // namespace Tarnwick::Skarvo::Client::Controller
