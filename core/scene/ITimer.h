#pragma once

// A pausable clock that other timers can follow.
class ITimer {
public:
    virtual ~ITimer() = default;

    // Seconds on this timer's clock.
    virtual float time() const = 0;
    // The scale applied to this timer's accumulation; 0 while paused.
    virtual float timeScale() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};
