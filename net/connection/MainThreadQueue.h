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
#include <thread>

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
    // Main thread: the game loop's drain. Runs in order the actions posted before it began and those that
    // the draining thread posts while it runs (they run in this same drain); actions that other threads post
    // meanwhile wait for the next drain. No lock is held while an action runs, so an action may post, clear
    // the queue or wait for a thread that is posting. An action that throws leaves the ones behind it
    // queued, and the exception reaches the caller. Returns how many ran.
    std::size_t Drain();
    // Drops every pending action (the application restart); a drain in progress stops after the running
    // action.
    void Clear();
    std::size_t Count() const;

private:
    mutable std::mutex mutex;
    std::condition_variable posted;
    std::deque<Action> actions;
    // While a drain runs: its thread, and how many queued actions at the front are still due in it.
    std::thread::id drainer;
    bool draining = false;
    std::size_t due = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
