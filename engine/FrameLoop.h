#pragma once

#include <chrono>
#include <functional>

namespace Motor {

// The application's main loop: one frame per period of the target frame rate, sleeping between frames
// (never spinning). Each frame pumps the platform (`pump`, e.g. a window's events into Input), runs
// Runtime::Tick with the real time since the last frame, presents through the rendering backend and ends
// the input frame (see Options::hurry for the exception). The loop ends when Application::Quit was called (or
// `pump` returns false) and returns the number of frames run.
class FrameLoop {
public:
    using Clock = std::chrono::steady_clock;

    struct Options {
        int targetFrameRate = 30; // frames per second; 0 or less: 30
        // Stops after this many frames (0: no limit), for tests and benchmarks.
        long maxFrames = 0;
        // Asked after each frame: while it answers true, the loop does not keep the frame rate, so that work
        // which waits frame by frame (a headless start-up chain) runs at its own speed. Up to
        // MostUnpausedFrames frames follow one another at once; then each waits until Wake is called (a
        // result another thread handed over), HurryPause at most, and a wake lets that many run unpaused
        // again. The pause keeps the loop from spinning while it waits on the network.
        std::function<bool()> hurry;
    };
    static constexpr std::chrono::milliseconds HurryPause{1};
    static constexpr int MostUnpausedFrames = 4;

    static long Run(const Options& options, const std::function<bool()>& pump = {});
    // Any thread: something the main thread waits for has arrived (a transfer ended, a message was
    // posted); a hurried loop's pause ends at once.
    static void Wake() noexcept;
    // The frame period of a target frame rate (30 for a rate of 0 or less, at most 1000 frames a second).
    static Clock::duration Period(int targetFrameRate);
};

} // namespace Motor
