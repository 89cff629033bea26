/*
 * Works out sizes and positions of rectangles from their anchors on each call, and converts points
 * between local and world space. Size recurses up through the parent rectangles, LocalRect lays
 * that size around the pivot, and PivotInParent applies the anchors to the parent's LocalRect.
 * Both conversions take each level's position from PlacedLocalPosition, which keeps them inverse
 * to each other. Nothing is cached, so a changed anchor or parent size shows in the next call.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/Quaternion.h"

namespace Motor {

namespace {

// Null at the root as well as below a plain transform, since dynamic_cast of null gives null.
const RectTransform* ParentRect(const Transform& t) {
    return dynamic_cast<const RectTransform*>(t.parent());
}

// The local position of a transform as the rectangle geometry places it.
Vector3 PlacedLocalPosition(const Transform& t) {
    if (auto* rt = dynamic_cast<const RectTransform*>(&t)) return RectTransformUtility::PivotInParent(*rt);
    return t.localPosition();
}

Vector3 Scaled(Vector3 v, Vector3 s) {
    return Vector3(v.x * s.x, v.y * s.y, v.z * s.z);
}
Vector3 Unscaled(Vector3 v, Vector3 s) {
    // A zero scale has no inverse; that axis gives 0 instead of a division by zero.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return Vector3(div(v.x, s.x), div(v.y, s.y), div(v.z, s.z));
}

} // namespace

Vector2 RectTransformUtility::Size(const RectTransform& rt) {
    Vector2 size = rt.sizeDelta();
    if (const RectTransform* parent = ParentRect(rt)) {
        const Vector2 parentSize = Size(*parent);
        // Anchors 0 and 1 with a sizeDelta of -20 in a parent 200 wide give 180; equal anchors add
        // nothing.
        size.x += (rt.anchorMax().x - rt.anchorMin().x) * parentSize.x;
        size.y += (rt.anchorMax().y - rt.anchorMin().y) * parentSize.y;
    }
    return size;
}

Rect RectTransformUtility::LocalRect(const RectTransform& rt) {
    const Vector2 size = Size(rt);
    return Rect(-rt.pivot().x * size.x, -rt.pivot().y * size.y, size.x, size.y);
}

Vector3 RectTransformUtility::PivotInParent(const RectTransform& rt) {
    const RectTransform* parent = ParentRect(rt);
    if (parent == nullptr) return rt.localPosition();
    const Rect p = LocalRect(*parent);
    const Vector2 aMin = rt.anchorMin(), aMax = rt.anchorMax(), pivot = rt.pivot();
    // With the parent spanning -100 to 100, anchors 0.25 and 0.75 and pivot 0.5, the reference is
    // -100 + 200 * 0.5 = 0.
    const float refX = p.x + p.width * (aMin.x + (aMax.x - aMin.x) * pivot.x);
    const float refY = p.y + p.height * (aMin.y + (aMax.y - aMin.y) * pivot.y);
    return Vector3(refX + rt.anchoredPosition().x, refY + rt.anchoredPosition().y, rt.localPosition().z);
}

Vector3 RectTransformUtility::LocalToWorld(const Transform& t, Vector3 local) {
    Vector3 p = local;
    for (const Transform* level = &t; level != nullptr; level = level->parent())
        p = PlacedLocalPosition(*level) + level->localRotation() * Scaled(p, level->localScale());
    return p;
}

Vector3 RectTransformUtility::WorldToLocal(const Transform& t, Vector3 world) {
    Vector3 p = world;
    // The ancestors are undone first, from the root down, then this level's offset, rotation and
    // scale: the reverse of LocalToWorld's order.
    if (const Transform* parent = t.parent()) p = WorldToLocal(*parent, world);
    return Unscaled(Quaternion::Inverse(t.localRotation()) * (p - PlacedLocalPosition(t)), t.localScale());
}

bool RectTransformUtility::RectangleContainsWorldPoint(const RectTransform& rt, Vector2 world) {
    const Vector3 local = WorldToLocal(rt, Vector3(world.x, world.y, 0.0f));
    const Rect r = LocalRect(rt);
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Rect RectTransformUtility::WorldRect(const RectTransform& rt) {
    const Rect r = LocalRect(rt);
    // Under rotation any corner can be the outermost, so all four are compared.
    const Vector3 corners[4] = {
        LocalToWorld(rt, Vector3(r.xMin(), r.yMin(), 0)), LocalToWorld(rt, Vector3(r.xMin(), r.yMax(), 0)),
        LocalToWorld(rt, Vector3(r.xMax(), r.yMax(), 0)), LocalToWorld(rt, Vector3(r.xMax(), r.yMin(), 0))};
    float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
    for (const Vector3& c : corners) {
        xmin = std::min(xmin, c.x);
        xmax = std::max(xmax, c.x);
        ymin = std::min(ymin, c.y);
        ymax = std::max(ymax, c.y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

void RectTransformUtility::SetSize(RectTransform& rt, Vector2 size) {
    // Stays zero without a parent rectangle. Anchors 0 and 1 in a parent 200 wide turn a wanted
    // 150 into a sizeDelta of -50.
    Vector2 anchorShare{};
    if (const RectTransform* parent = ParentRect(rt)) {
        const Vector2 parentSize = Size(*parent);
        anchorShare = Vector2((rt.anchorMax().x - rt.anchorMin().x) * parentSize.x,
                              (rt.anchorMax().y - rt.anchorMin().y) * parentSize.y);
    }
    rt.SetSizeDelta(size - anchorShare);
}

} // namespace Motor
