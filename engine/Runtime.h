#pragma once

#include <cstddef>

namespace Motor {

// The frame loop and the owner of every scene object.
//
// Tick(dt) runs one frame, in this order:
//   1. Time advances (Time::deltaTime = dt * timeScale, unscaled and real time by dt, frameCount + 1).
//   2. Start of every behaviour that became active and enabled since the last frame.
//   3. FixedUpdate steps: scaled time accumulates and each whole Time::fixedDeltaTime runs one step
//      (Time::deltaTime reads fixedDeltaTime inside them). At most kMaximumDeltaTime worth of steps run in
//      one frame; the rest of a long frame is dropped rather than replayed.
//   4. Messages from the native side (NativeMessages), then Update.
//   5. Routines waiting for the next frame, frames, seconds, conditions and async operations.
//   6. LateUpdate.
//   7. Routines waiting for the end of the frame.
//   8. Deferred destroys: OnDisable/OnDestroy of everything destroyed, then the memory is released.
// A frame with a steady set of behaviours allocates nothing per behaviour.
//
// Everything here is main-thread only.
class Runtime {
public:
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Runs one frame of dt unscaled seconds. Throws std::invalid_argument for a negative or non-finite dt
    // and std::logic_error when called from inside a frame or a hook.
    static void Tick(float deltaTime);

    // Runs the deferred-destroy step now (for code outside the frame loop, e.g. tests). Throws
    // std::logic_error when called from inside a frame or a hook.
    static void FlushDestroyed();

    // Destroys every object (survivors of scene loads too; their OnDisable/OnDestroy run), releases them
    // and resets Time, Screen, Input, RenderSettings, Gizmos, waiting native messages and Application's
    // isPlaying, platform and quit request. Debug settings and
    // log listeners are left alone (see Debug::Reset). Throws std::logic_error inside a frame or a hook.
    static void Reset();

    static bool isTicking() noexcept;
    // Objects the runtime holds: live ones plus destroyed ones not yet released.
    static std::size_t objectCount() noexcept;
};

} // namespace Motor
