#pragma once

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {

// Fits a skeletal figure into a panel: scales it and puts it at a set position.
class UISkeletonScale : public Motor::Behaviour {
public:
    float scale = 1.0f;
    Motor::Vector3 pos{100.0f, -280.0f, 0.0f};

    void AdjustSkeleton(Motor::Transform* skeleton) const {
        if (skeleton == nullptr) return;
        skeleton->SetLocalScale(skeleton->localScale() * scale);
        skeleton->SetLocalPosition(pos);
    }
};

} // namespace Tarnwick::Skarvo::Client
