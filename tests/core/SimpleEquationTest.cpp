#include "core/SimpleEquation.h"

#include <gtest/gtest.h>

using namespace Tarnwick::Skarvo;

TEST(SimpleEquationTest, LineThroughTwoPoints) {
    const SimpleEquation line(0, 1, 10, 21);
    EXPECT_FLOAT_EQ(line.a, 2.0f);
    EXPECT_FLOAT_EQ(line.b, 1.0f);
    EXPECT_FLOAT_EQ(line.GetValue(5), 11.0f);
    EXPECT_FLOAT_EQ(line.GetValue(-5), -9.0f); // not limited to the segment

    const SimpleEquation points({2, 4}, {4, 0});
    EXPECT_FLOAT_EQ(points.a, -2.0f);
    EXPECT_FLOAT_EQ(points.GetValue(3), 2.0f);
}

TEST(SimpleEquationTest, SameXGivesAHorizontalLineThroughTheFirstPoint) {
    const SimpleEquation line(3, 7, 3, 9);
    EXPECT_FLOAT_EQ(line.a, 0.0f);
    EXPECT_FLOAT_EQ(line.GetValue(100), 7.0f);
}
