/*
 * Plays one flap sound, when a sound manager exists, each time the dragon's animation raises its
 * wing-beat event.
 */
#include "city/actors/PlayerDragonSound.h"

#include "app/animation/AnimationAssist.h"
#include "app/sound/SoundManager.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

void PlayerDragonSound::Awake() {
    MonoObject::Awake();
    AnimationAssist* assist = gameObject()->GetOrAddComponent<AnimationAssist>();
    Motor::Ref<PlayerDragonSound> self(this);
    // The wrapper keeps this action, so it looks the component up per event and does nothing on
    // null.
    assist->RegistAction(EventKey, [self] {
        if (PlayerDragonSound* live = self.Get()) live->FlySound();
    });
}

void PlayerDragonSound::FlySound() {
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop(FlapSound, 1.0f);
}

} // namespace Tarnwick::Skarvo::Client
