#pragma once

#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Client {

// Placed on a skeletal animation shown on a UI canvas: at creation the mesh is drawn through the canvas,
// the animation takes its parent's layer, everything below it goes to "UI", and the particle effects
// below it are scaled by the parent's scale and ordered by their depth.
class UISkeletonAssist : public MonoObject {
public:
    void Awake() override;
    void RecurciveChangeUIType(Motor::Transform* target, int sortingOrder);
};

} // namespace Tarnwick::Skarvo::Client
