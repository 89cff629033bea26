/*
 * Keeps the frame clock in one static state that the readers and setters share. BeginFrame
 * advances it once per call from the unscaled frame time, and the scale affects only deltaTime and
 * time. While the fixed-step flag is set, deltaTime() answers with the fixed step instead of the
 * frame's value.
 */
#include "engine/Time.h"

#include <cmath>
#include <stdexcept>

namespace Motor {

namespace {
struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

TimeState& S() {
    static TimeState state;
    return state;
}
} // namespace

float Time::deltaTime() noexcept {
    // The stored frame value is left alone during a fixed step and shows again once the flag is
    // cleared.
    return S().inFixedStep ? S().fixedDeltaTime : static_cast<float>(S().deltaTime);
}
float Time::unscaledDeltaTime() noexcept {
    return static_cast<float>(S().unscaledDeltaTime);
}
float Time::time() noexcept {
    return static_cast<float>(S().time);
}
double Time::timeAsDouble() noexcept {
    return S().time;
}
float Time::unscaledTime() noexcept {
    return static_cast<float>(S().unscaledTime);
}
double Time::unscaledTimeAsDouble() noexcept {
    return S().unscaledTime;
}
float Time::realtimeSinceStartup() noexcept {
    return static_cast<float>(S().realtime);
}
double Time::realtimeSinceStartupAsDouble() noexcept {
    return S().realtime;
}
float Time::timeScale() noexcept {
    return S().timeScale;
}
float Time::fixedDeltaTime() noexcept {
    return S().fixedDeltaTime;
}
std::int64_t Time::frameCount() noexcept {
    return S().frameCount;
}
bool Time::inFixedTimeStep() noexcept {
    return S().inFixedStep;
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("Time::SetTimeScale: the scale must be finite and not negative");
    // The current frame's deltaTime keeps its value; the new scale counts from the next
    // BeginFrame.
    S().timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
    if (!std::isfinite(step) || step <= 0.0f)
        throw std::invalid_argument("Time::SetFixedDeltaTime: the step must be positive and finite");
    S().fixedDeltaTime = step;
}

void Time::SetDeltaTime(float seconds) noexcept {
    // Holds only until the next BeginFrame, which overwrites it, whereas a time set through
    // SetTime is added to from there.
    S().deltaTime = seconds;
}
void Time::SetUnscaledDeltaTime(float seconds) noexcept {
    S().unscaledDeltaTime = seconds;
}
void Time::SetTime(double seconds) noexcept {
    S().time = seconds;
}
void Time::SetUnscaledTime(double seconds) noexcept {
    S().unscaledTime = seconds;
}
void Time::SetRealtimeSinceStartup(double seconds) noexcept {
    S().realtime = seconds;
}
void Time::SetFrameCount(std::int64_t frames) noexcept {
    S().frameCount = frames;
}

void Time::Reset() noexcept {
    // Also clears the fixed-step flag and the frame count.
    S() = TimeState{};
}

void Time::BeginFrame(float unscaledDeltaTime) noexcept {
    TimeState& s = S();
    s.unscaledDeltaTime = unscaledDeltaTime;
    // With a frame of 0.1 and a scale of 0.5, time gains 0.05 while unscaledTime and realtime gain
    // 0.1. At scale 0 time stands still but frameCount still rises.
    s.deltaTime = static_cast<double>(unscaledDeltaTime) * s.timeScale;
    s.time += s.deltaTime;
    s.unscaledTime += unscaledDeltaTime;
    s.realtime += unscaledDeltaTime;
    ++s.frameCount;
}

void Time::SetInFixedStep(bool value) noexcept {
    S().inFixedStep = value;
}

} // namespace Motor
