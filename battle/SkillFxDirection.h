#pragma once

// A hero-skill projectile: a timed effect that is placed high above the battlefield when its target model
// is set and flies toward the target, covering the start distance in one game second, then waits there until
// its lifetime is over; the handler of its ExpireEvent applies the skill's hit.

#include <cstdint>

#include "engine/Ref.h"
#include "hud/fx/FxDirection.h"

namespace Tarnwick::Skarvo::Client {

class ReplayModel;

class SkillFxDirection : public FxDirection {
public:
    int32_t SkillId = 0;
    int32_t Damage = 0;
    float targetTodiestance = 0;

    ReplayModel* GetReplayModel() const { return replayModel.Get(); }
    // Stores the target and places the effect at a random x and z in [-10, 10], 200 above the target.
    void SetReplayModel(ReplayModel* model);

    void LateUpdate() override;

private:
    Motor::Ref<ReplayModel> replayModel;
};

} // namespace Tarnwick::Skarvo::Client
