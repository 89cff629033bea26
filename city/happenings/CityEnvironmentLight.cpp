/*
 * Finds the environment object once, in the constructor, and keeps its animator and the three
 * fixed moments of its DayChanger. Each request then starts the first clip and moves it forward,
 * either to one of those moments or to a position worked out from the clock.
 */
#include "city/happenings/CityEnvironmentLight.h"

#include <cmath>

#include "app/assets/AssetAssist.h"
#include "core/TimeHelper.h"
#include "core/scene/DayChanger.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace Tarnwick::Skarvo::Client {

CityEnvironmemtLight::CityEnvironmemtLight() {
    Motor::Transform* environment = nullptr;
    if (Motor::GameObject* city = Motor::GameObject::Find("city"))
        environment = city->transform()->Find("Environment");
    // Falls back to a search by name alone when the object is not under "city".
    if (environment == nullptr) environment = AssetAssist::FindObject("Environment");
    if (environment == nullptr) return;
    animation = environment->gameObject()->GetComponent<Motor::Animator>();
    if (auto* day = environment->gameObject()->GetComponent<DayChanger>()) {
        morningTime = day->MorningTime;
        sunsetTime = day->SunetTime;
        midnightTime = day->MidnightTime;
    }
}

float CityEnvironmemtLight::ClipLength() const {
    Motor::Animator* animator = animation.Get();
    if (animator == nullptr || animator->clips().empty() || !animator->clips().front()) return 0.0f;
    return animator->clips().front()->length;
}

void CityEnvironmemtLight::Play(float time) {
    Motor::Animator* animator = animation.Get();
    if (animator == nullptr || animator->clips().empty() || !animator->clips().front()) return;
    animator->Play(animator->clips().front()->name);
    animator->StartPlayback();
    // At 0 the clip simply stays at its start.
    if (time > 0.0f) animator->Advance(time);
}

float CityEnvironmemtLight::SyncTime(DateTime now, float clipLength) {
    if (clipLength <= 0.0f) return 0.0f;
    // A tick is 100 nanoseconds, so 10,000,000 of them make a second.
    const double seconds = static_cast<double>(now.TimeOfDay().Ticks()) / 1e7;
    const double a = static_cast<double>(clipLength);
    // With a 600-second clip, 50,000 seconds after midnight hold 83 whole rounds (49,800), which
    // leaves 200.
    return static_cast<float>(seconds - a * std::trunc(seconds / a));
}

void CityEnvironmemtLight::PlaySyncLignt() {
    const float length = ClipLength();
    if (length <= 0.0f) return;
    Play(SyncTime(TimeHelper::Now(), length));
}

void CityEnvironmemtLight::Stop() {
    if (Motor::Animator* animator = animation.Get()) animator->StopPlayback();
}

} // namespace Tarnwick::Skarvo::Client
