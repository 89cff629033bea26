#pragma once

#include <atomic>

namespace Motor {

// Progress of work that finishes later (loads). A routine waits for it with `co_await operation` (a
// std::shared_ptr<AsyncOperation>). The producer reports progress and completion; both may be called from
// a worker thread.
class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool isDone() const noexcept { return done_.load(std::memory_order_acquire); }
    // 0 to 1.
    float progress() const noexcept { return progress_.load(std::memory_order_acquire); }

    // Clamped to [0, 1].
    void SetProgress(float value) noexcept {
        progress_.store(value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value), std::memory_order_release);
    }
    // Progress 1 and done.
    void Complete() noexcept {
        progress_.store(1.0f, std::memory_order_release);
        done_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<float> progress_{0.0f};
};

} // namespace Motor
