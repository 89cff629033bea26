#include "app/animation/EffectAnimation.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace Tarnwick::Skarvo::Client {

void EffectAnimation::Play() {
    gameObject()->SetActive(true);
    // A stopped effect runs again: its animator's playback stopped with it.
    if (animator != nullptr) animator->StartPlayback();
    if (Clip clip = GetCurrentAnimationClip()) AnimationAssist::Play(clip->name);
}

void EffectAnimation::Stop() {
    gameObject()->SetActive(false);
    if (animator != nullptr) animator->StopPlayback();
}

} // namespace Tarnwick::Skarvo::Client
