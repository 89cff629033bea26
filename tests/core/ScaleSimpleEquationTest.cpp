#include "core/ScaleSimpleEquation.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tarnwick::Skarvo;

TEST(ScaleSimpleEquationTest, SizeByDistanceIsNotClamped) {
    const ScaleSimpleEquation scale(10, 2, 110, 1);
    EXPECT_FLOAT_EQ(scale.MinSize(), 1.0f);
    EXPECT_FLOAT_EQ(scale.MaxSize(), 2.0f);
    EXPECT_FLOAT_EQ(scale.GetValue(10), 2.0f);
    EXPECT_FLOAT_EQ(scale.GetValue(60), 1.5f);
    EXPECT_NEAR(scale.GetValue(210), 0.0f, 1e-6f); // the line goes on past its end points
    EXPECT_FLOAT_EQ(scale.GetValue(0), 2.1f);
}

TEST(ScaleSimpleEquationTest, WithoutALineOrWithEqualDistances) {
    const ScaleSimpleEquation none;
    EXPECT_FALSE(none.HasLine());
    EXPECT_THROW(none.GetValue(1), std::logic_error);

    const ScaleSimpleEquation flat(50, 3, 50, 1);
    EXPECT_FLOAT_EQ(flat.GetValue(0), 3.0f);
    EXPECT_FLOAT_EQ(flat.GetValue(500), 3.0f);
}
