#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client::UI {

// Placement of UI markers over scene objects.
struct UIHelper {
    // The world point at the bottom centre of the object's box collider, measured along the world's up
    // direction; the object's own position without a box collider (or without an object).
    static Motor::Vector3 GetWorldPositionOfReasonableCenter(const Motor::Component* component);
};

} // namespace Tarnwick::Skarvo::Client::UI
