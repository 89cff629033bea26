#pragma once

#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {

// Everyday operations on a scene object's transform. Each one first applies the alive test to `target`:
// a null or destroyed transform is ignored (IsActive gives false, Distance 0). For a handle kept across
// frames pass ref.Get(), which is null once the object is gone.
class TransformExtension {
public:
    TransformExtension() = delete;

    // Sets the object's own active flag; the children's flags are left as they are.
    static void SetActive(Motor::Transform* target, bool isActive);
    // Alive and active in the hierarchy.
    static bool IsActive(const Motor::Transform* target);

    static void SetPosition(Motor::Transform* target, Motor::Vector3 position);
    static void SetLocalPositon(Motor::Transform* target, Motor::Vector3 position);
    // Interpolations clamp t to 0..1.
    static void LerpPosition(Motor::Transform* target, Motor::Vector3 destination, float t);
    static void LerpPosition(Motor::Transform* target, Motor::Vector3 source, Motor::Vector3 destination,
                             float t);
    static void LerpLocalPostion(Motor::Transform* target, Motor::Vector3 source, Motor::Vector3 destination,
                                 float t);
    // World position := source moved toward destination by at most t world units.
    static void MoveToPosition(Motor::Transform* target, Motor::Vector3 source, Motor::Vector3 destination,
                               float t);
    static float Distance(const Motor::Transform* target, Motor::Vector3 destination);
};

} // namespace Tarnwick::Skarvo::Client
