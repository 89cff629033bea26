/*
 * Checks integer arithmetic at the edges of its range, plus clamping and the lerp frame count. The
 * functions treat trouble differently: MulDiv saturates, DivCeil wraps its sum, and a zero divider
 * gives a fixed answer in some and an exception in others. The expected values fix these
 * differences, so callers cannot swap one function for another freely.
 */
#include "core/MathHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Tarnwick::Skarvo;

TEST(MathHelperTest, MulDivSaturatesAtBothLimits) {
    struct Case {
        int32_t value, multiplier, divider, floor, ceil;
    };
    // For 7 / 2 the ceiling is (7 + 1) / 2 = 4, but for -7 it is (-7 + 1) / 2 = -3, the same as
    // the truncated quotient. 2,000,000,000 * 3 / 2 is 3,000,000,000, which exceeds INT32_MAX and
    // is cut to it.
    const Case cases[] = {
        {7, 1, 2, 3, 4},
        {-7, 1, 2, -3, -3}, // truncation toward zero; the "ceiling" adds divider - 1 first
        {2'000'000'000, 3, 2, INT32_MAX, INT32_MAX},
        {-2'000'000'000, 3, 2, INT32_MIN, INT32_MIN},
        {INT32_MAX, INT32_MAX, 1, INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MIN, -1, INT32_MIN, INT32_MIN}, // 2^62 / -1
        {INT32_MIN, -1, 1, INT32_MAX, INT32_MAX},         // 2^31 does not fit
        {INT32_MAX, 2, 2, INT32_MAX, INT32_MAX},          // the 64-bit product keeps the value
        {INT32_MIN, 1, -1, INT32_MAX, INT32_MAX},
        {10, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " * " << c.multiplier << " / " << c.divider);
        EXPECT_EQ(MathHelper::MulDiv(c.value, c.multiplier, c.divider), c.floor);
        EXPECT_EQ(MathHelper::MulDivCeil(c.value, c.multiplier, c.divider), c.ceil);
    }
    // The second argument is in thousandths: 1234 * 1500 / 1000 = 1851.
    EXPECT_EQ(MathHelper::Permillage(1'234, 1'500), 1'851);
    EXPECT_EQ(MathHelper::Permillage(INT32_MAX, 2'000), INT32_MAX);
    EXPECT_EQ(MathHelper::Permillage(INT32_MIN, 2'000), INT32_MIN);
}

TEST(MathHelperTest, DivisionsRoundingUp) {
    EXPECT_EQ(MathHelper::DivCeil(0, 5), 0);
    EXPECT_EQ(MathHelper::DivCeil(10, 5), 2);
    EXPECT_EQ(MathHelper::DivCeil(11, 5), 3);
    EXPECT_EQ(MathHelper::DivCeil(int64_t{11}, int64_t{5}), 3);
    EXPECT_EQ(MathHelper::DivCeil(int64_t{1} << 40, int64_t{3}), ((int64_t{1} << 40) + 2) / 3);
    // The 32-bit sum wraps like the rules' own arithmetic instead of being undefined.
    EXPECT_EQ(MathHelper::DivCeil(INT32_MAX, 2), INT32_MIN / 2);
    // INT64_MAX + 1 wraps to INT64_MIN before the division, as in the 32-bit case.
    EXPECT_EQ(MathHelper::DivCeil(INT64_MAX, int64_t{2}), INT64_MIN / 2);
}

TEST(MathHelperTest, ZeroDividersAndTheOneOverflowingQuotient) {
    // Div answers 0 and Ratio 1 for a zero divider, while MulDiv, MulDivCeil and DivCeil throw.
    EXPECT_EQ(MathHelper::Div(5, 0), 0);
    EXPECT_EQ(MathHelper::Div(-7, 2), -3);
    EXPECT_FLOAT_EQ(MathHelper::Ratio(5, 0), 1.0f);
    EXPECT_FLOAT_EQ(MathHelper::Ratio(1, 4), 0.25f);
    EXPECT_THROW(MathHelper::MulDiv(1, 1, 0), std::domain_error);
    EXPECT_THROW(MathHelper::MulDivCeil(1, 1, 0), std::domain_error);
    EXPECT_THROW(MathHelper::DivCeil(1, 0), std::domain_error);
    EXPECT_THROW(MathHelper::DivCeil(int64_t{1}, int64_t{0}), std::domain_error);
    // The quotient 2^31 does not fit in 32 bits. MulDiv saturates on the same values, but Div
    // throws.
    EXPECT_THROW(MathHelper::Div(INT32_MIN, -1), std::overflow_error);
    // INT32_MIN + 2 plus the divider -1, minus 1, is INT32_MIN, which then meets the same
    // overflow.
    EXPECT_THROW(MathHelper::DivCeil(INT32_MIN + 2, -1), std::overflow_error); // sum wraps to the minimum
}

TEST(MathHelperTest, ClampsAndMaxMultiplier) {
    EXPECT_EQ(MathHelper::Clamp(5, 10, 3), 10); // crossed bounds: the lower one wins
    EXPECT_EQ(MathHelper::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathHelper::Clamp(int64_t{-5}, int64_t{0}, int64_t{3}), 0);
    EXPECT_FLOAT_EQ(MathHelper::Clamp(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathHelper::Clamp(2.0f, 3.0f, 1.0f), 3.0f);
    EXPECT_EQ(MathHelper::ClampToInt32(int64_t{INT32_MAX} + 1), INT32_MAX);
    EXPECT_EQ(MathHelper::ClampToInt32(int64_t{INT32_MIN} - 1), INT32_MIN);
    EXPECT_EQ(MathHelper::ClampToInt32(INT64_MIN), INT32_MIN);
    EXPECT_EQ(MathHelper::ClampToInt32(-42), -42);

    // The largest factor whose product still fits: 2,147,483,647 / 1000, rounded down.
    EXPECT_EQ(MathHelper::MaxMultiplier(1'000), 2'147'483);
    EXPECT_EQ(MathHelper::MaxMultiplier(1), INT32_MAX);
    EXPECT_EQ(MathHelper::MaxMultiplier(INT32_MAX), 1);
    EXPECT_EQ(MathHelper::MaxMultiplier(0), INT32_MAX); // nothing to limit, and no crash
    EXPECT_EQ(MathHelper::MaxMultiplier(-1), -INT32_MAX);
    // The divider is larger in magnitude than INT32_MAX, so the quotient truncates to 0.
    EXPECT_EQ(MathHelper::MaxMultiplier(INT32_MIN), 0);
}

TEST(MathHelperTest, CompletedLerpFrameCount) {
    // The count is added to rather than assigned, so the caller has to start it at 0.
    int32_t count = 0;
    // Frames count while the value has not dropped below 10: 50, 25 and 12.5 do, and 6.25 ends the
    // count at 3.
    MathHelper::CalcCompletedLerpFrameCount(100.0f, 0.5f, 10.0f, count); // 50, 25, 12.5, 6.25
    EXPECT_EQ(count, 3);
    MathHelper::CalcCompletedLerpFrameCount(100.0f, 0.5f, 10.0f, count); // adds to what is there
    EXPECT_EQ(count, 6);
    count = 0;
    MathHelper::CalcCompletedLerpFrameCount(15.0f, 0.5f, 10.0f, count); // 7.5 after the first frame
    EXPECT_EQ(count, 0);
    MathHelper::CalcCompletedLerpFrameCount(20.0f, 0.5f, 10.0f, count); // exactly 10 is not below the range
    EXPECT_EQ(count, 1);

    count = 0;
    // Near the smallest positive float a product can round back to the same number, so the loop
    // must not depend on the value getting ever smaller.
    const float tiny = std::numeric_limits<float>::denorm_min();
    MathHelper::CalcCompletedLerpFrameCount(1.0f, 0.1f, tiny, count); // ends although 1e-45 stops shrinking
    EXPECT_GT(count, 0);

    // The rate must lie strictly between 0 and 1. NaN compares false with everything, so it has to
    // be refused as well.
    for (float rate : {0.0f, 1.0f, -0.5f, 1.5f, std::nanf("")}) {
        EXPECT_THROW(MathHelper::CalcCompletedLerpFrameCount(100.0f, rate, 5.0f, count),
                     std::invalid_argument);
    }
    EXPECT_THROW(MathHelper::CalcCompletedLerpFrameCount(100.0f, 0.5f, 0.0f, count), std::invalid_argument);
    EXPECT_THROW(MathHelper::CalcCompletedLerpFrameCount(INFINITY, 0.5f, 5.0f, count), std::invalid_argument);
}
