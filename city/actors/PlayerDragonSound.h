#pragma once

// The wing beat of the city lord's dragon: the dragon model's flight clips carry an event that calls its
// animation wrapper's ProcessEvent with "FlySound", and this component, on the same model, answers it with
// the flap sound. Main thread only.

#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Client {

class PlayerDragonSound : public MonoObject {
public:
    static constexpr const char* FlapSound = "Scene_DragonFlap";
    // The key the dragon's clip events pass to ProcessEvent.
    static constexpr const char* EventKey = "FlySound";

    PlayerDragonSound() = default;
    PlayerDragonSound(const PlayerDragonSound& other) : MonoObject(other) {}

    // Binds FlySound to the event key on the model's animation wrapper (attached when missing).
    void Awake() override;
    // Plays the flap sound once, as a 2D effect at full volume.
    void FlySound();
};

} // namespace Tarnwick::Skarvo::Client
