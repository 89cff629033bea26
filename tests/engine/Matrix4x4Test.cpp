/*
 * Checks Matrix4x4 against results worked out by hand: building and inverting a transform, then
 * projecting the bounds of a view volume.
 */
#include <gtest/gtest.h>

#include "engine/Matrix4x4.h"

namespace {

using namespace Motor;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslationAndInverts) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // (0, 0, 1) is scaled to (0, 0, 2), turned about y to (2, 0, 0) and moved to (3, 2, 3).
    // MultiplyVector leaves out the move.
    ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(m.inverse().MultiplyPoint3x4({3, 2, 3}), {0, 0, 1});
    EXPECT_NEAR(m.determinant(), 8.0f, 1e-4f);
    Matrix4x4 product = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4::zero) << "a singular matrix has no inverse";
    EXPECT_EQ(m.transpose().GetRow(3), m.GetColumn(3));
}

TEST(Matrix4x4Test, ProjectionsMapTheViewVolumeToClipSpace) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    ExpectNear(p.MultiplyPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(p.MultiplyPoint({0, 0, -100}), {0, 0, 1});
    // At 90 degrees the half height equals the depth, 10, and the aspect of 2 makes the half width
    // 20, so this point is a corner.
    ExpectNear(p.MultiplyPoint({20, 10, -10}), {1, 1, p.MultiplyPoint({0, 0, -10}).z});
    Matrix4x4 o = Matrix4x4::Ortho(-10, 10, -5, 5, 0, 10);
    ExpectNear(o.MultiplyPoint({10, -5, -10}), {1, -1, 1});
    ExpectNear(o.MultiplyPoint({0, 0, 0}), {0, 0, -1});
}

} // namespace
