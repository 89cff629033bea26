/*
 * Shows the splash object and waits out its current animation clip, while its sound is a separate
 * call. PlayCI() leaves the object active at the end.
 */
#include "app/startup/CI.h"

#include "app/animation/AnimationAssist.h"
#include "app/sound/SoundManager.h"
#include "app/startup/App.h"
#include "engine/GameObject.h"
#include "engine/Waits.h"

namespace Tarnwick::Skarvo::Client {

void CI::Awake() {
    UIMonoObject::Awake();
    animatorAssist = AttachComponent<AnimationAssist>();
}

Motor::Routine CI::PlayCI() {
    App* app = App::Instance();
    if (app != nullptr && app->Params().SkipCI) co_return;
    gameObject()->SetActive(true);
    // The clip is read only after the activated object has gone through a frame.
    co_await Motor::WaitForEndOfFrame();
    float length = 0.0f;
    // Without an assist or a clip the length stays 0 and no clip time is waited.
    if (AnimationAssist* assist = animatorAssist.Get())
        if (auto clip = assist->GetCurrentAnimationClip()) length = clip->length;
    co_await Motor::WaitForSeconds(length);
}

void CI::PlayCISound() {
    SoundManager::Instance()->Play2DEffectPop("UI_Tarnwick", 1.0f);
}

} // namespace Tarnwick::Skarvo::Client
