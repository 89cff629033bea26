/*
 * Accumulates scaled running time from the differences between successive clock readings. Play
 * takes the first reading, and Update or IsExpire then adds the span since the last one. The scale
 * in force at the update applies to the whole span.
 */
#include "core/scene/BaseTimer.h"

#include <utility>

#include "engine/Time.h"

namespace {
float globalTimeScale = 0.0f;
} // namespace

BaseTimer::BaseTimer() : BaseTimer(nullptr) {}

BaseTimer::BaseTimer(std::shared_ptr<ITimer> parentTimer) : parentTimer(std::move(parentTimer)) {
    if (this->parentTimer) {
        getTimeScale = [](const BaseTimer& self) {
            return self.localTimeScale * self.parentTimer->timeScale();
        };
    } else {
        getTimeScale = [](const BaseTimer& self) { return self.localTimeScale * Motor::Time::timeScale(); };
    }
}

float BaseTimer::GlobalTimeScale() noexcept {
    return globalTimeScale;
}

void BaseTimer::SetGlobalTimeScale(float scale) noexcept {
    globalTimeScale = scale;
}

float BaseTimer::time() const {
    return parentTimer ? parentTimer->time() : Motor::Time::time();
}

float BaseTimer::timeScale() const {
    // A paused parent reports 0 here, which also brings its children's scale to 0.
    return isPause ? 0.0f : getTimeScale(*this);
}

bool BaseTimer::IsExpire(float flagTime) {
    // Polling advances the timer too, so IsExpire works without a separate Update.
    Accumulate();
    return runTime >= flagTime;
}

void BaseTimer::Play() {
    if (isPause) {
        isPause = false;
        return;
    }
    globalTimeScale = 1.0f;
    isPlaying = true;
    beforeTime = time();
    deltaTime = 0.0f;
    runTime = 0.0f;
}

void BaseTimer::Stop() {
    isPlaying = false;
    runTime = 0.0f;
    beforeTime = 0.0f;
    deltaTime = 0.0f;
}

void BaseTimer::Pause() {
    isPause = true;
}

void BaseTimer::Resume() {
    isPause = false;
}

void BaseTimer::Update() {
    Accumulate();
    OnUpdate();
}

void BaseTimer::Accumulate() {
    if (!isPlaying || isPause) {
        deltaTime = 0.0f;
        return;
    }
    const float now = time();
    // A reading of exactly 0 becomes the new reference and leaves runTime as it is.
    if (now == 0.0f) beforeTime = 0.0f;
    if (now != beforeTime) {
        if (now < beforeTime) {
            // The clock went back (a reset of the game time): start counting again.
            deltaTime = 0.0f;
            runTime = 0.0f;
        } else {
            // From 10 to 10.5 seconds with a local scale of 2 and the other scales at 1, this adds
            // 1.
            deltaTime = (now - beforeTime) * timeScale() * globalTimeScale;
            runTime += deltaTime;
        }
        beforeTime = now;
        return;
    }
    // A second update within the same frame keeps the last delta unless the scales stopped the timer.
    if (timeScale() <= 0.0f || globalTimeScale < 0.0f) deltaTime = 0.0f;
}
