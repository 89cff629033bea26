#pragma once

#include <cstdint>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/BaseTimer.h"

// A count-down on real time since start-up or on game time. The owner calls UpdateAlarmTimer once per
// frame; when the remaining time runs out the finish event is raised once and the alarm goes idle.
class AlarmTimer : public BaseTimer {
public:
    using FinishHandler = Tarnwick::Skarvo::EventHandler<>::Handler;

    explicit AlarmTimer(bool isRealTime);

    // Subscribe (+=) and unsubscribe (-=) to the end of the count-down.
    Tarnwick::Skarvo::EventHandler<>& FinishEvent() noexcept { return finishEvent; }

    // Replaces the subscribers by finishEvent, then sets the alarm time.
    void SetInvokeAlarmFinishEvent(FinishHandler finishEvent, float alarmTime);
    // Replaces the subscribers by finishEvent (none when it is empty).
    void SetFinishEvent(FinishHandler finishEvent);

    // A positive time starts the count-down from now; anything else makes the alarm idle.
    void SetAlarmTime(float alarmTime);
    float AlarmTime() const noexcept { return _srcAlarmTime; }
    // The game or real time at which the count-down set last would end.
    float FinishTime() const noexcept { return _finishTime; }

    float ResidualTime() const noexcept { return _residualTime; }
    // Rounded up to whole seconds.
    int32_t ResidualTimeSec() const;
    float ElapseTime() const noexcept { return _srcAlarmTime - _residualTime; }
    // Rounded down to whole seconds.
    int32_t ElapseTimeSec() const;
    // The remaining time modulo the alarm time; 0 while the alarm is idle (no division by a zero alarm).
    float GetLimitedTime() const;

    // The finish is raised at the next UpdateAlarmTimer.
    void ImmediateEndTimer() noexcept { _residualTime = 0.0f; }
    // Idle, without raising anything; the subscribers are dropped.
    void CancelTimer();
    void UpdateAlarmTimer();

private:
    float Anchor() const;

    Tarnwick::Skarvo::EventHandler<> finishEvent;
    bool _isRealTime = false;
    float _requestAnchorTime = 0.0f;
    float _prevAnchorTime = 0.0f;
    float _srcAlarmTime = 0.0f;
    float _residualTime = 0.0f;
    float _finishTime = 0.0f;
};
