#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace Motor {

// A box in the object's local space (centre and size), for picking and for anchoring markers.
class BoxCollider : public Behaviour {
public:
    Vector3 center{};
    Vector3 size{1.0f, 1.0f, 1.0f};
};

} // namespace Motor
