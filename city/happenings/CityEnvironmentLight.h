#pragma once

// The city's lighting (sun, sky, fog, ambient colour) is one looping day animation on "city/Environment".
// This places that animation: at the fixed morning, sunset and midnight moments of the introduction and
// the first tutorial, otherwise in step with the time of day of the model clock. Without the object, its
// animator or a clip every request does nothing. Main thread only.

#include "core/DateTime.h"
#include "engine/Ref.h"

namespace Motor {
class Animator;
}

namespace Tarnwick::Skarvo::Client {

class CityEnvironmemtLight {
public:
    static constexpr const char* ObjectPath = "city/Environment";

    CityEnvironmemtLight();

    void Play(float time);
    void PlayMorning() { Play(morningTime); }
    void PlaySunset() { Play(sunsetTime); }
    void PlayMidnight() { Play(midnightTime); }
    void PlaySyncLignt();
    void Stop();

    // Where the day clip of `clipLength` seconds stands at `now`: the seconds since midnight modulo the
    // clip's length.
    static float SyncTime(DateTime now, float clipLength);
    Motor::Animator* Animation() const { return animation.Get(); }

private:
    float ClipLength() const;
    Motor::Ref<Motor::Animator> animation;
    float morningTime = 0.0f;
    float sunsetTime = 0.0f;
    float midnightTime = 0.0f;
};

} // namespace Tarnwick::Skarvo::Client
