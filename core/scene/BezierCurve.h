#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {

// One point of a BezierCurve: a transform's world position with optional handles. A handle is an offset
// from the point's world position (world axes): handle1 shapes the segment arriving at the point, handle2
// the segment leaving it.
struct BezierPoint {
    Motor::Ref<Motor::Transform> point;
    std::optional<Motor::Vector3> handle1;
    std::optional<Motor::Vector3> handle2;

    // Throws Motor::MissingReferenceException when the point's object is gone.
    Motor::Vector3 position() const { return point->position(); }
};

// An ordered list of points joined by Bezier segments. Between neighbouring points the curve is cubic when
// the first point's outgoing and the second point's incoming handle are both set, quadratic when only one
// is, and a straight line when neither is.
class BezierCurve : public Motor::Behaviour {
public:
    int pointCount() const noexcept { return static_cast<int>(points.size()); }
    // Throws Tarnwick::Skarvo::ArgumentOutOfRangeException for a bad index.
    const BezierPoint& GetPoint(int index) const;
    void AddPoint(Motor::Transform* point, std::optional<Motor::Vector3> handle1 = std::nullopt,
                  std::optional<Motor::Vector3> handle2 = std::nullopt);
    void ClearPoints() noexcept { points.clear(); }

    // The position between `from` and `to` at parameter t, taken within [0, 1]: past 1 the position stays
    // on `to`, below 0 on `from`.
    static Motor::Vector3 GetPosition(const BezierPoint& from, const BezierPoint& to, float t);
    // The same between the points `index` and `index` + 1.
    Motor::Vector3 GetPosition(int index, float t) const {
        return GetPosition(GetPoint(index), GetPoint(index + 1), t);
    }

    std::vector<BezierPoint> points;
};

} // namespace Tarnwick::Skarvo::Client
