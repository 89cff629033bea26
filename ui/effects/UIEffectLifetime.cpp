/*
 * Times an effect from the moment it is enabled and deactivates its object when the time is up, so
 * each activation starts a new run.
 */
#include "ui/effects/UIEffectLifetime.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Tarnwick::Skarvo::Client {

void UIEffectLifetime::OnEnable() {
    shown = 0.0f;
    seconds = DefaultSeconds;
    if (auto* animator = gameObject()->GetComponent<Motor::Animator>())
        for (const auto& clip : animator->GetCurrentAnimatorClipInfo())
            if (clip && !clip->loop && clip->length > 0.0f) seconds = clip->length;
}

void UIEffectLifetime::Update() {
    shown += Motor::Time::deltaTime();
    if (shown >= seconds) End();
}

void UIEffectLifetime::End() {
    gameObject()->SetActive(false);
}

void ReplayEffect(Motor::GameObject* effect) {
    if (effect == nullptr) return;
    effect->GetOrAddComponent<UIEffectLifetime>();
    // Turning it off first makes the activation a real change even while the effect still shows,
    // so that OnEnable can restart the time.
    effect->SetActive(false);
    effect->SetActive(true);
}

} // namespace Tarnwick::Skarvo::Client
