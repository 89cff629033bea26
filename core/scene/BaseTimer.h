#pragma once

#include <functional>
#include <memory>

#include "core/scene/ITimer.h"

// A pausable stopwatch on the engine's game time (or on a parent timer's time), with its own scale and one
// scale shared by every timer. The owner calls Update (or IsExpire) from its own frame update; a timer never
// updates itself. Main thread only.
//
// A pause stops the accumulation but leaves the last clock reading in place, so the first update after the
// pause adds the whole span since the update before it (the paused span is not excluded).
class BaseTimer : public ITimer {
public:
    // Follows the engine's game time and time scale.
    BaseTimer();
    // Follows parentTimer's time and scale; a null parent behaves like the constructor without arguments.
    explicit BaseTimer(std::shared_ptr<ITimer> parentTimer);
    // getTimeScale reads the parent through the timer itself, so a copy follows the same parent safely.
    BaseTimer(const BaseTimer&) = default;
    BaseTimer& operator=(const BaseTimer&) = default;
    ~BaseTimer() override = default;

    // Shared by every timer: 0 until the first Play of any timer sets it to 1.
    static float GlobalTimeScale() noexcept;
    static void SetGlobalTimeScale(float scale) noexcept;

    // The parent's time, or the engine's scaled seconds since start.
    float time() const override;
    // 0 while paused; otherwise the own scale times the parent's (or the engine's) time scale.
    float timeScale() const override;
    virtual float RunTime() const { return runTime; }
    // Runs the accumulation step, then tells whether RunTime has reached flagTime.
    virtual bool IsExpire(float flagTime);

    // Paused: only resumes (the accumulated time stays). Otherwise starts from zero and sets
    // GlobalTimeScale to 1.
    void Play() final;
    void Stop() final;
    void Pause() final;
    void Resume() final;

    // The accumulation step, then OnUpdate.
    void Update();

    bool IsPlaying() const noexcept { return isPlaying; }
    bool IsPause() const noexcept { return isPause; }
    // Scaled time added by the last update.
    float DeltaTime() const noexcept { return deltaTime; }
    const std::shared_ptr<ITimer>& ParentTimer() const noexcept { return parentTimer; }

    // Own scale, 1 by default.
    float localTimeScale = 1.0f;

protected:
    virtual void OnUpdate() {}

    std::shared_ptr<ITimer> parentTimer;
    bool isPlaying = false;
    bool isPause = false;
    float beforeTime = 0.0f;
    float deltaTime = 0.0f;
    float runTime = 0.0f;
    // Chosen at construction: own scale times the parent's scale, or times the engine's time scale.
    std::function<float(const BaseTimer&)> getTimeScale;

private:
    void Accumulate();
};
