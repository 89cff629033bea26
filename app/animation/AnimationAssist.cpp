#include "app/animation/AnimationAssist.h"

#include <charconv>
#include <cmath>

#include "core/LogAssist.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/graphics/Renderer.h"

namespace Tarnwick::Skarvo::Client {

void AnimationAssist::Awake() {
    MonoObject::Awake();
    animator = GetComponent<Motor::Animator>();
    callbacks.clear();
    animationClips.clear();
    if (animator != nullptr)
        for (const auto& clip : animator->clips())
            if (clip) animationClips.try_emplace(clip->name, clip);
}

bool AnimationAssist::AnimatorLive() const {
    return animator != nullptr && animator->isActiveAndEnabled();
}

void AnimationAssist::Play(std::string_view stateName) {
    if (animator != nullptr) animator->Play(stateName);
}

void AnimationAssist::Play() {
    gameObject()->SetActive(true);
    if (animator != nullptr) animator->StartPlayback();
}

void AnimationAssist::Stop() {
    if (animator != nullptr) animator->StopPlayback();
}

void AnimationAssist::ResetTrigger(std::string_view name) {
    if (AnimatorLive()) animator->ResetTrigger(name);
}

void AnimationAssist::SetTrigger(std::string_view name) {
    if (AnimatorLive()) animator->SetTrigger(name);
}

void AnimationAssist::SetBool(std::string_view id, bool value) {
    if (AnimatorLive()) animator->SetBool(id, value);
}

void AnimationAssist::Rebind() {
    if (AnimatorLive()) animator->Rebind();
}

void AnimationAssist::StopPlayback() {
    if (AnimatorLive()) animator->StopPlayback();
}

bool AnimationAssist::EqualStateName(std::string_view stateName) const {
    return AnimatorLive() && animator->currentStateName() == stateName;
}

AnimationAssist::Clip AnimationAssist::GetAnimationClip(std::string_view clipName) const {
    auto it = animationClips.find(clipName);
    return it != animationClips.end() ? it->second : nullptr;
}

AnimationAssist::Clip AnimationAssist::GetCurrentAnimationClip() const {
    if (!AnimatorLive()) return nullptr;
    const auto current = animator->GetCurrentAnimatorClipInfo();
    if (current.empty() || !current.front()) return nullptr;
    return GetAnimationClip(current.front()->name);
}

std::string AnimationAssist::GetActionKey(std::string_view clipName, float time) {
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, time);
    return std::string(clipName) + std::string(digits, ec == std::errc() ? end : digits);
}

bool AnimationAssist::EqualTime(float time, float compareTime) {
    const float a = time * 100.0f;
    const float b = compareTime * 100.0f;
    // Beyond the range of a whole number the times only match when equal.
    if (!(std::abs(a) < 2e9f) || !(std::abs(b) < 2e9f)) return a == b;
    return static_cast<long long>(a) == static_cast<long long>(b);
}

void AnimationAssist::RegistEvent(std::string_view clipName, float time, std::function<void()> action) {
    Clip clip = GetAnimationClip(clipName);
    if (!clip) return;
    const std::string key = GetActionKey(clipName, time);
    bool present = false;
    for (const auto& e : clip->events)
        if (EqualTime(e.time, time)) present = true;
    if (!present) clip->AddEvent(Motor::AnimationEvent{time, "ProcessEvent", key});
    if (action) callbacks[key].push_back(std::move(action));
}

void AnimationAssist::RegistAction(std::string_view actionKey, std::function<void()> action) {
    if (action) callbacks[std::string(actionKey)].push_back(std::move(action));
}

void AnimationAssist::RegisterStartEvent(std::string_view clipName, std::function<void()> action) {
    if (GetAnimationClip(clipName)) RegistEvent(clipName, 0.0f, std::move(action));
}

void AnimationAssist::RegisterEndEvent(std::string_view clipName, std::function<void()> action) {
    if (Clip clip = GetAnimationClip(clipName)) RegistEvent(clipName, clip->length, std::move(action));
}

void AnimationAssist::RegisterEndEvent(std::function<void()> action) {
    if (Clip clip = GetCurrentAnimationClip()) RegisterEndEvent(clip->name, std::move(action));
}

void AnimationAssist::ProcessEvent(std::string_view actionKey) {
    auto it = callbacks.find(actionKey);
    if (it == callbacks.end()) return;
    // Copy: a callback may register more under the same key.
    const auto actions = it->second;
    for (const auto& action : actions)
        action();
}

bool AnimationAssist::ReceiveMessage(std::string_view method, const std::string& text) {
    if (method != "ProcessEvent") return false;
    ProcessEvent(text);
    return true;
}

void AnimationAssist::SetEnable(bool on) {
    SetEnabled(on);
    if (animator != nullptr) animator->SetEnabled(on);
}

float AnimationAssist::GetLifetimeMax(const Motor::ParticleSystem& particleSystem) {
    const float value = particleSystem.main.startLifetime.constantMax;
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    LogAssist::Info(particleSystem.name() +
                    "totalLength : " + std::string(digits, ec == std::errc() ? end : digits));
    return value;
}

float AnimationAssist::GetParticleSystemLifetimeMax(Motor::GameObject* target) {
    if (target != nullptr) {
        const auto systems = target->GetComponentsInChildren<Motor::ParticleSystem>(true);
        if (!systems.empty()) return GetLifetimeMax(*systems.front());
    }
    LogAssist::Info("Not found ParticalSystem Component");
    return 0.0f;
}

float AnimationAssist::GetParticleSystemLifetimeMax(const MonoObject* target) {
    return GetParticleSystemLifetimeMax(target != nullptr ? target->gameObject() : nullptr);
}

} // namespace Tarnwick::Skarvo::Client
