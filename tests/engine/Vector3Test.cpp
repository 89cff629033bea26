/*
 * Checks the engine's plain value types and float helpers: vectors, Mathf functions, colours and
 * rectangles. The tests create no game objects and share no state, so they can run in any order.
 * Vector comparisons go through the tolerant operator== that the equality test pins down, whereas
 * EXPECT_EQ on plain floats is exact.
 */
#include <gtest/gtest.h>

#include "engine/Color32.h"
#include "engine/Mathf.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace {

using namespace Motor;

TEST(Vector3Test, EqualityAndNormalisationUseKEpsilon) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f)) << "closer than kEpsilon";
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector3::Normalize({0, 0, 0.000005f}), Vector3::zero) << "too short to have a direction";
    EXPECT_FLOAT_EQ(Vector3(0, 3, 4).normalized().magnitude(), 1.0f);
    EXPECT_FLOAT_EQ(Vector3(0, 3, 4).sqrMagnitude(), 25.0f);
}

TEST(Vector3Test, MoveTowardsAndLerp) {
    Vector3 from(0, 0, 0), to(10, 0, 0);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(from, to, 20), to) << "never overshoots";
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1), to);
    EXPECT_EQ(Vector3::Lerp(from, to, 1.5f), to);
    EXPECT_EQ(Vector3::Lerp(from, to, -1), from);
    EXPECT_EQ(Vector3::LerpUnclamped(from, to, 1.5f), Vector3(15, 0, 0));
    EXPECT_FLOAT_EQ(Vector3::Distance(from, {3, 4, 0}), 5.0f);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up, Vector3::right), 90.0f);
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
}

TEST(MathfTest, ClampLerpAndSaturatingConversions) {
    // Testing the upper bound first would give 3 here.
    EXPECT_EQ(Mathf::Clamp(5, 10, 3), 10) << "the lower bound wins when the bounds cross";
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
    // The range is empty, so the plain formula would divide 2 by 0.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 5), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 4), 4.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 4), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2) << "halves go to the even neighbour";
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    // Casting a float outside int's range is undefined in C++, so these conversions have to
    // saturate before the cast.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), 2147483647);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), -2147483647 - 1);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity * 0.0f), 0) << "NaN";
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    // A bare fmod would keep the sign and give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359.0f);
}

TEST(ColorTest, Color32ConvertsBothWays) {
    Color32 red(243, 16, 5, 255);
    Color c = red;
    EXPECT_FLOAT_EQ(c.r, 243 / 255.0f);
    EXPECT_EQ(Color32(c), red);
    // Channels are clamped, then rounded: 0.5 * 255 is 127.5 and becomes 128, where truncation
    // would give 127.
    EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
}

TEST(RectTest, ContainsIsHalfOpen) {
    // Covers x from 10 to 40 and y from 20 to 60; the right edge, x = 40, is already outside, so
    // rectangles that merely touch there do not overlap.
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));
    EXPECT_FALSE(r.Contains(Vector2(40, 30)));
    EXPECT_TRUE(r.Contains(Vector2(39.9f, 59.9f)));
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_TRUE(r.Overlaps(Rect(35, 55, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));
}

} // namespace
