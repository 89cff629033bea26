#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/Ray.h"

namespace Motor {

class BoxCollider;
class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point{};
    float distance = 0.0f;
    BoxCollider* collider = nullptr;
    Transform* transform() const;
    GameObject* gameObject() const;
};

// Ray casts against the enabled box colliders of active objects whose layer is in the mask (bit n =
// layer n). A collider that contains the ray's origin is not hit. Main thread only.
class Physics {
public:
    static constexpr int kDefaultRaycastLayers = ~(1 << 2); // every layer but "Ignore Raycast"
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance, or nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = kDefaultRaycastLayers);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
};

} // namespace Motor
