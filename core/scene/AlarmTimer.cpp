/*
 * Counts an alarm down by the clock span between two updates. SetAlarmTime stores the length and
 * the clock reading, UpdateAlarmTimer subtracts what has passed since that reading, and the finish
 * event is raised when nothing is left. A zero _srcAlarmTime marks the idle state shared by these
 * methods.
 */
#include "core/scene/AlarmTimer.h"

#include <cmath>
#include <utility>

#include "core/EventExtension.h"
#include "engine/Mathf.h"
#include "engine/Time.h"

using Tarnwick::Skarvo::EventArgs;
using Tarnwick::Skarvo::EventExtension;

AlarmTimer::AlarmTimer(bool isRealTime) : _isRealTime(isRealTime) {}

void AlarmTimer::SetInvokeAlarmFinishEvent(FinishHandler finishEvent, float alarmTime) {
    SetFinishEvent(std::move(finishEvent));
    SetAlarmTime(alarmTime);
}

void AlarmTimer::SetFinishEvent(FinishHandler finishEvent) {
    this->finishEvent.Clear();
    this->finishEvent += std::move(finishEvent);
}

void AlarmTimer::SetAlarmTime(float alarmTime) {
    // NaN also fails this test and makes the alarm idle.
    if (alarmTime > 0.0f) {
        const float anchor = Anchor();
        _srcAlarmTime = alarmTime;
        _residualTime = alarmTime;
        _requestAnchorTime = anchor;
        _prevAnchorTime = anchor;
        _finishTime = anchor + alarmTime;
    } else {
        _requestAnchorTime = 0.0f;
        _prevAnchorTime = 0.0f;
        _srcAlarmTime = 0.0f;
        _residualTime = 0.0f;
    }
}

int32_t AlarmTimer::ResidualTimeSec() const {
    return Motor::Mathf::CeilToInt(_residualTime);
}

int32_t AlarmTimer::ElapseTimeSec() const {
    return Motor::Mathf::FloorToInt(ElapseTime());
}

// Right after SetAlarmTime(10) the remainder of 10 by 10 is 0; three seconds later it is 7.
float AlarmTimer::GetLimitedTime() const {
    if (_srcAlarmTime == 0.0f) return 0.0f;
    return std::fmod(_residualTime, _srcAlarmTime);
}

void AlarmTimer::CancelTimer() {
    _srcAlarmTime = 0.0f;
    _residualTime = 0.0f;
    finishEvent.Clear();
}

void AlarmTimer::UpdateAlarmTimer() {
    if (_srcAlarmTime <= 0.0f) return;
    const float anchor = Anchor();
    _residualTime -= anchor - _prevAnchorTime;
    _prevAnchorTime = anchor;
    if (_residualTime <= 0.0f) {
        // The alarm goes idle before the event is raised, so a handler may call SetAlarmTime and
        // its new count-down is not overwritten here.
        _srcAlarmTime = 0.0f;
        _residualTime = 0.0f;
        _requestAnchorTime = anchor;
        EventExtension::SafeInvoke(finishEvent, this, EventArgs<>::Empty);
    }
}

float AlarmTimer::Anchor() const {
    return _isRealTime ? Motor::Time::realtimeSinceStartup() : Motor::Time::time();
}
