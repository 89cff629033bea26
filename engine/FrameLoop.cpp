#include "engine/FrameLoop.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/graphics/RenderBackend.h"

namespace Motor {

namespace {

struct WakeSignal {
    std::mutex mutex;
    std::condition_variable signal;
    bool woken = false;
};

WakeSignal& Waking() {
    static WakeSignal waking;
    return waking;
}

} // namespace

void FrameLoop::Wake() noexcept {
    WakeSignal& waking = Waking();
    {
        std::lock_guard lock(waking.mutex);
        waking.woken = true;
    }
    waking.signal.notify_all();
}

FrameLoop::Clock::duration FrameLoop::Period(int targetFrameRate) {
    const int rate = targetFrameRate > 0 ? std::min(targetFrameRate, 1000) : 30;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

long FrameLoop::Run(const Options& options, const std::function<bool()>& pump) {
    const Clock::duration period = Period(options.targetFrameRate);
    long frames = 0;
    Clock::time_point last = Clock::now();
    Clock::time_point next = last;
    int unpaused = 0;
    while (!Application::quitRequested) {
        if (options.maxFrames > 0 && frames >= options.maxFrames) break;
        if (pump && !pump()) break;
        if (Application::quitRequested) break;
        const Clock::time_point now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Runtime::Tick(std::max(dt, 0.0f));
        RenderBackend::Render();
        Input::EndFrame();
        ++frames;
        // The next frame is due one period after this one was; a frame that ran late does not make the
        // following ones hurry to catch up.
        next += period;
        const Clock::time_point after = Clock::now();
        if (next < after) next = after;
        if (options.hurry && options.hurry()) {
            // A few frames follow at once (the steps that come right after a result each wait a frame);
            // then the loop pauses until something arrives, for HurryPause at most. What arrived while
            // the frames ran is taken by the next one at once, and lets a few run unpaused again.
            if (unpaused < MostUnpausedFrames) {
                ++unpaused;
                next = after;
                continue;
            }
            next = std::min(next, after + HurryPause);
            WakeSignal& waking = Waking();
            std::unique_lock lock(waking.mutex);
            if (waking.signal.wait_until(lock, next, [&] { return waking.woken; })) unpaused = 0;
            waking.woken = false;
            continue;
        }
        std::this_thread::sleep_until(next);
    }
    return frames;
}

} // namespace Motor
