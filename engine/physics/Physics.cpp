/*
 * Casts rays against enabled box colliders, working out each box's world centre and half extents
 * from its transform on every cast. RaycastAll filters by layer and distance, then sorts; Raycast
 * runs that whole query and keeps the first hit. A hit reaches its transform and object through
 * its collider pointer.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace Motor {

Vector3 BoxCollider::WorldCenter() const {
    return transform()->TransformPoint(center);
}

Vector3 BoxCollider::WorldHalfExtents() const {
    const Vector3 s = transform()->lossyScale();
    // A negative scale would otherwise swap the lo and hi faces in Enter.
    return Vector3(std::abs(size.x * s.x), std::abs(size.y * s.y), std::abs(size.z * s.z)) * 0.5f;
}

Transform* RaycastHit::transform() const {
    return collider != nullptr ? collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    return collider != nullptr ? collider->gameObject() : nullptr;
}

namespace {

// Entry distance of the ray into the box (slab test), or nothing when it misses or starts inside.
std::optional<float> Enter(const Ray& ray, Vector3 c, Vector3 h) {
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        const float lo = c[axis] - h[axis];
        const float hi = c[axis] + h[axis];
        // Nearly parallel to this pair of faces: no division by d, and an origin between them
        // leaves the range unchanged.
        if (std::abs(d) < 1e-12f) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        // A ray running towards negative meets the hi face first. From 5 with d = -1 and faces at
        // -1 and 1, the distances 6 and 4 become 4 and 6.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // The origin is inside the box or past it; starting exactly on the entry face gives 0, a hit.
    if (tMin < 0.0f) return std::nullopt;
    return tMin;
}

} // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* box : Object::FindObjectsOfType<BoxCollider>()) {
        if (!box->enabled || box->gameObject() == nullptr) continue;
        const int layer = box->gameObject()->layer();
        // The range test must precede the shift, which is undefined for a negative or too large
        // count.
        if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) continue;
        auto t = Enter(ray, box->WorldCenter(), box->WorldHalfExtents());
        if (!t || *t > maxDistance) continue;
        hits.push_back(RaycastHit{ray.GetPoint(*t), *t, box});
    }
    // Stable, so boxes at equal distance keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

} // namespace Motor
