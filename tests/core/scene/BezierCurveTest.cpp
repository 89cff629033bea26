/*
 * Checks the shape of curve segments and the ordered list of points behind them. A segment is
 * straight, quadratic or cubic, depending on how many of its two facing handles are set. Handles
 * are offsets from their point, not world positions. The static GetPosition takes two points
 * directly, while the member one takes a segment index and uses that point and the next.
 */
#include "core/scene/BezierCurve.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "engine/GameObject.h"
#include "tests/support/MotorTest.h"

using Motor::Vector3;
using Tarnwick::Skarvo::Client::BezierCurve;
using Tarnwick::Skarvo::Client::BezierPoint;

namespace {

class BezierCurveTest : public MotorTest::EngineTest {
protected:
    // Makes a point with optional handles: in shapes the segment that arrives at the point, out
    // the one that leaves it.
    static BezierPoint Point(Vector3 at, std::optional<Vector3> in = {}, std::optional<Vector3> out = {}) {
        auto* object = Motor::GameObject::Create("P");
        object->transform()->SetPosition(at);
        return BezierPoint{object->transform(), in, out};
    }
};

} // namespace

TEST_F(BezierCurveTest, SegmentShapeFollowsTheHandlesThatAreSet) {
    const BezierPoint a = Point({0, 0, 0}, std::nullopt, Vector3(0, 4, 0));
    const BezierPoint b = Point({4, 0, 0}, Vector3(0, 4, 0), std::nullopt);
    const BezierPoint plainA = Point({0, 0, 0});
    const BezierPoint plainB = Point({4, 0, 0});

    // Straight line; a parameter past either end stays on that end.
    EXPECT_EQ(BezierCurve::GetPosition(plainA, plainB, 0.25f), Vector3(1, 0, 0));
    EXPECT_EQ(BezierCurve::GetPosition(plainA, plainB, 1.5f), Vector3(4, 0, 0));
    EXPECT_EQ(BezierCurve::GetPosition(plainA, plainB, -0.5f), Vector3(0, 0, 0));
    // The parameter is held at the ends for curved segments too.
    EXPECT_EQ(BezierCurve::GetPosition(a, b, 2.0f), Vector3(4, 0, 0));
    // Quadratic through the one handle set: 2 u t c at t = 0.5 gives half the control's height.
    EXPECT_EQ(BezierCurve::GetPosition(a, plainB, 0.5f), Vector3(1, 2, 0));
    // The control point is (4, 0) + (0, 4) = (4, 4), so x = 0.5 x 4 + 0.25 x 4 = 3 and y = 0.5 x 4
    // = 2.
    EXPECT_EQ(BezierCurve::GetPosition(plainA, b, 0.5f), Vector3(3, 2, 0));
    // Cubic with both: 3/8 of each control plus the ends.
    EXPECT_EQ(BezierCurve::GetPosition(a, b, 0.5f), Vector3(2, 3, 0));
    EXPECT_EQ(BezierCurve::GetPosition(a, b, 1.0f), Vector3(4, 0, 0));
}

TEST_F(BezierCurveTest, PointsAreKeptInOrder) {
    auto* curve = Motor::GameObject::Create("Curve")->AddComponent<BezierCurve>();
    auto* first = Motor::GameObject::Create("A")->transform();
    auto* second = Motor::GameObject::Create("B")->transform();
    second->SetPosition({0, 0, 10});
    curve->AddPoint(first);
    curve->AddPoint(second);
    EXPECT_EQ(curve->pointCount(), 2);
    EXPECT_EQ(curve->GetPoint(1).point.Get(), second);
    EXPECT_EQ(curve->GetPosition(0, 0.5f), Vector3(0, 0, 5));
    EXPECT_THROW(curve->GetPoint(2), Tarnwick::Skarvo::ArgumentOutOfRangeException);
    // Index 1 is a valid point, but two points make only one segment, so there is no next point to
    // go to.
    EXPECT_THROW(curve->GetPosition(1, 0.5f), Tarnwick::Skarvo::ArgumentOutOfRangeException);
}
