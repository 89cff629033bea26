/*
 * Checks rotations mostly by where they send a known axis, because a turned vector shows the
 * handedness, the order of the angles and the sign directly. Exact equality is kept for results
 * that must be one of the inputs or the identity.
 */
#include <gtest/gtest.h>

#include "engine/Quaternion.h"

namespace {

using namespace Motor;

// Compares each component within 1e-4, since the sine and cosine of 90 degrees leave small float
// residues.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(QuaternionTest, EulerAnglesAreDegreesInLeftHandedYUpSpace) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    // z first, then x, then y
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // The order shows here: pitch first sends forward to down, which the yaw leaves alone, while
    // yaw first would end at right.
    ExpectNear(q * Vector3::forward,
               Quaternion::Euler(0, 90, 0) * (Quaternion::Euler(90, 0, 0) * Vector3::forward));
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right);
    // A zero axis gives no direction to turn about, so the identity is expected.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, EulerAnglesReadBackNormalisedToZeroTo360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {{{10, 20, 30}, {10, 20, 30}},
                 {{-10, 370, -90}, {350, 10, 270}},
                 {{0, 180, 0}, {0, 180, 0}},
                 {{90, 30, 0}, {90, 30, 0}}}; // looking straight down: roll folds into yaw
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // Forward and up together fix the whole rotation, so these two checks hold even where
        // several angle triples mean the same turn.
        ExpectNear(Quaternion::Euler(e) * Vector3::forward, Quaternion::Euler(c.in) * Vector3::forward);
        ExpectNear(Quaternion::Euler(e) * Vector3::up, Quaternion::Euler(c.in) * Vector3::up);
        ExpectNear(e, c.out);
    }
}

TEST(QuaternionTest, LookRotationPointsForwardWithUpUpwards) {
    Quaternion q = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(q * Vector3::forward, Vector3(1, 0, 1).normalized());
    ExpectNear(q * Vector3::up, Vector3::up);
    // Down is parallel to the usual up vector, so only the forward direction is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::down) * Vector3::forward, Vector3::down);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    ExpectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back);
}

TEST(QuaternionTest, InterpolationClampsUnlessUnclamped) {
    Quaternion a = Quaternion::identity;
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Lerp(a, b, -1.0f), a);
    // 1.5 times the 90 degrees between a and b is 135, past the end point.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 1.5f)), 135.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
    ExpectNear((Quaternion::Inverse(b) * b) * Vector3::forward, Vector3::forward);
}

} // namespace
