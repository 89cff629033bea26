/*
 * Holds actions posted from any thread until the owning thread runs them. Drain runs those due at
 * its start plus those they post themselves, while RunPending takes a single batch and leaves new
 * ones for later. The mutex guards the queue and the drain's state but is released while an action
 * runs, so actions may post again.
 */
#include "net/connection/MainThreadQueue.h"

#include "engine/FrameLoop.h"

namespace Tarnwick::Skarvo::Client::Controller {

void MainThreadQueue::Post(Action action) {
    {
        std::lock_guard lock(mutex);
        // With A and B queued, A runs while another thread posts X and then A posts C: the queue
        // becomes B, C, X with two due, so X waits for the next drain.
        if (draining && drainer == std::this_thread::get_id()) {
            // Posted by a running action: due in this drain, ahead of what other threads posted meanwhile.
            actions.insert(actions.begin() + static_cast<std::ptrdiff_t>(due), std::move(action));
            ++due;
        } else {
            actions.push_back(std::move(action));
        }
    }
    posted.notify_all();
    Motor::FrameLoop::Wake();
}

std::size_t MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex);
        drainer = std::this_thread::get_id();
        draining = true;
        due = actions.size();
    }
    // Ends the drain even when an action throws; the actions not yet run stay queued.
    struct End {
        MainThreadQueue& queue;
        ~End() {
            std::lock_guard lock(queue.mutex);
            queue.drainer = {};
            queue.draining = false;
            queue.due = 0;
        }
    } end{*this};
    std::size_t ran = 0;
    for (;;) {
        Action action;
        {
            std::lock_guard lock(mutex);
            if (due == 0 || actions.empty()) break;
            action = std::move(actions.front());
            actions.pop_front();
            --due;
        }
        ++ran;
        if (action) action();
    }
    return ran;
}

std::size_t MainThreadQueue::RunPending() {
    std::deque<Action> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(actions);
    }
    for (auto& action : batch)
        if (action) action();
    return batch.size();
}

std::size_t MainThreadQueue::WaitAndRun(std::chrono::milliseconds timeout) {
    {
        std::unique_lock lock(mutex);
        // The predicate covers actions posted before the wait and spurious wake-ups.
        posted.wait_for(lock, timeout, [this] { return !actions.empty(); });
    }
    return RunPending();
}

bool MainThreadQueue::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the deadline, so a batch that fulfils it late still returns
    // true.
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        WaitAndRun(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
    }
    return true;
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex);
    actions.clear();
    // Post uses due as an insert position, so it must not exceed the emptied queue's size; a
    // running Drain stops after its current action.
    due = 0;
}

std::size_t MainThreadQueue::Count() const {
    std::lock_guard lock(mutex);
    return actions.size();
}

} // namespace Tarnwick::Skarvo::Client::Controller
