#pragma once

#include <cstdint>

namespace Motor {

namespace Internal {
struct Engine;
}

// Frame time, driven by Runtime::Tick and settable for tests. Values are kept in double and read as
// float (the *AsDouble readers give the full precision). Real time is the sum of the unscaled frame
// times fed to Tick, so a headless run is deterministic.
class Time {
public:
    // Scaled time of the frame; Time::fixedDeltaTime inside FixedUpdate.
    static float deltaTime() noexcept;
    static float unscaledDeltaTime() noexcept;
    // Scaled seconds since the start (or the last Runtime::Reset).
    static float time() noexcept;
    static double timeAsDouble() noexcept;
    static float unscaledTime() noexcept;
    static double unscaledTimeAsDouble() noexcept;
    static float realtimeSinceStartup() noexcept;
    static double realtimeSinceStartupAsDouble() noexcept;
    // 1 by default; 0 freezes scaled time (no FixedUpdate steps, WaitForSeconds waits).
    static float timeScale() noexcept;
    // 0.02 by default.
    static float fixedDeltaTime() noexcept;
    // Frames run so far.
    static std::int64_t frameCount() noexcept;
    static bool inFixedTimeStep() noexcept;

    // Throws std::invalid_argument for a negative or non-finite scale.
    static void SetTimeScale(float scale);
    // Throws std::invalid_argument unless positive and finite.
    static void SetFixedDeltaTime(float step);
    static void SetDeltaTime(float seconds) noexcept;
    static void SetUnscaledDeltaTime(float seconds) noexcept;
    static void SetTime(double seconds) noexcept;
    static void SetUnscaledTime(double seconds) noexcept;
    static void SetRealtimeSinceStartup(double seconds) noexcept;
    static void SetFrameCount(std::int64_t frames) noexcept;

    // Back to zero, time scale 1, fixed step 0.02.
    static void Reset() noexcept;

private:
    friend class Runtime;
    static void BeginFrame(float unscaledDeltaTime) noexcept;
    static void SetInFixedStep(bool value) noexcept;
};

} // namespace Motor
