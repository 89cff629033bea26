/*
 * Stores the points of a curve and evaluates a position on one segment. The number of handles
 * facing each other across the segment selects the formula.
 */
#include "core/scene/BezierCurve.h"

#include <utility>

#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;

const BezierPoint& BezierCurve::GetPoint(int index) const {
    if (index < 0 || index >= pointCount()) throw ArgumentOutOfRangeException();
    return points[static_cast<std::size_t>(index)];
}

void BezierCurve::AddPoint(Motor::Transform* point, std::optional<Vector3> handle1,
                           std::optional<Vector3> handle2) {
    points.push_back(BezierPoint{point, handle1, handle2});
}

Vector3 BezierCurve::GetPosition(const BezierPoint& from, const BezierPoint& to, float t) {
    const Vector3 p0 = from.position();
    const Vector3 p1 = to.position();
    // Every shape ends on its end point: a parameter past either end stays there.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float u = 1.0f - t;
    // Only the two handles inside the segment count; from.handle1 and to.handle2 belong to the
    // neighbouring segments.
    if (from.handle2 && to.handle1) {
        const Vector3 c0 = p0 + *from.handle2;
        const Vector3 c1 = p1 + *to.handle1;
        return p0 * (u * u * u) + c0 * (3.0f * u * u * t) + c1 * (3.0f * u * t * t) + p1 * (t * t * t);
    }
    if (from.handle2 || to.handle1) {
        // The single handle gives the one control point. From (0,0) to (10,0) with handle2 (0,4),
        // t = 0.5 gives (2.5,2).
        const Vector3 c = from.handle2 ? p0 + *from.handle2 : p1 + *to.handle1;
        return p0 * (u * u) + c * (2.0f * u * t) + p1 * (t * t);
    }
    return Vector3::Lerp(p0, p1, t);
}

} // namespace Tarnwick::Skarvo::Client
