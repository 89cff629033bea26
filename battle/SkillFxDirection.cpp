#include "battle/SkillFxDirection.h"

#include <random>

#include "battle/ReplayModel.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Tarnwick::Skarvo::Client {

void SkillFxDirection::SetReplayModel(ReplayModel* model) {
    replayModel = model;
    if (model == nullptr) return;
    static std::mt19937 random(6'003u);
    std::uniform_real_distribution<float> spread(-10.0f, 10.0f);
    const Motor::Vector3 target = model->transform()->position();
    const Motor::Vector3 start(spread(random), target.y + 200.0f, spread(random));
    transform()->SetPosition(start);
    targetTodiestance = Motor::Vector3::Distance(start, target);
}

void SkillFxDirection::LateUpdate() {
    // A target gone before the hit still lets the projectile expire, so that it does not hang in the air.
    ReplayModel* target = replayModel.Get();
    if (target != nullptr && FxTimer().IsPlaying())
        transform()->SetPosition(Motor::Vector3::MoveTowards(transform()->position(),
                                                             target->transform()->position(),
                                                             targetTodiestance * Motor::Time::deltaTime()));
    ExpireStep();
}

} // namespace Tarnwick::Skarvo::Client
