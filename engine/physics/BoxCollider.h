#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Motor {

// An axis-aligned box that ray casts hit: `center` in the object's local space, `size` scaled by the
// object's lossy scale. The object's rotation is not applied (the game's colliders are upright boxes and
// flat floors). A size of 0 on an axis makes a flat box that rays still hit.
class BoxCollider final : public Component {
public:
    Vector3 center{};
    Vector3 size{1.0f, 1.0f, 1.0f};
    bool enabled = true;

    Vector3 WorldCenter() const;
    Vector3 WorldHalfExtents() const;
};

} // namespace Motor
