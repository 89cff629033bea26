#include "app/animation/EffectAnimation.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace Tarnwick::Skarvo::Client {

void EffectAnimation::Play() {
    gameObject()->SetActive(true);
    if (Clip clip = GetCurrentAnimationClip()) AnimationAssist::Play(clip->name);
}

void EffectAnimation::Stop() {
    gameObject()->SetActive(false);
    if (animator != nullptr) animator->StopPlayback();
}

} // namespace Tarnwick::Skarvo::Client
