#pragma once

#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Motor {

// The geometry of rectangle transforms. A rectangle's size is its sizeDelta plus the share of the parent
// rectangle between its anchors; its pivot sits at the anchor reference point (the anchors blended by the
// pivot) plus anchoredPosition, in the parent rectangle's space. Below a plain transform (a root canvas)
// the pivot sits at the local position. Rotation and scale of every level apply.
struct RectTransformUtility {
    static Vector2 Size(const RectTransform& rt);
    // The rectangle in its own local space (the pivot at the origin).
    static Rect LocalRect(const RectTransform& rt);
    // The pivot's position in the parent's local space.
    static Vector3 PivotInParent(const RectTransform& rt);
    // A point of the transform's local space in world space, and back.
    static Vector3 LocalToWorld(const Transform& t, Vector3 local);
    static Vector3 WorldToLocal(const Transform& t, Vector3 world);
    // The world point inside the rectangle (tested in its local space).
    static bool RectangleContainsWorldPoint(const RectTransform& rt, Vector2 world);
    // The world rectangle enclosing the four corners.
    static Rect WorldRect(const RectTransform& rt);
    // Sets the size along the anchors so that Size gives `size`.
    static void SetSize(RectTransform& rt, Vector2 size);
};

} // namespace Motor
