#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo {

// Integer arithmetic of the game rules: 64-bit products saturated back to 32 bits, divisions rounded up,
// per-mille scaling. Divisions truncate toward zero. A zero divider where the rules need one throws
// std::domain_error, and the one quotient that does not fit (minimum / -1) throws std::overflow_error,
// where the platform would raise its own arithmetic errors.
struct MathHelper {
    // (value + divider - 1) / divider: the ceiling for a non-negative value and a positive divider.
    // The sum wraps around in two's complement as the rules' own arithmetic does.
    static int32_t DivCeil(int32_t value, int32_t divider);
    static int64_t DivCeil(int64_t value, int64_t divider);
    static int32_t MulDiv(int32_t value, int32_t multiplier, int32_t divider);
    static int32_t MulDivCeil(int32_t value, int32_t multiplier, int32_t divider);
    static int32_t Permillage(int32_t rawValue, int32_t rate) { return MulDiv(rawValue, rate, 1000); }
    // 0 when divider is 0.
    static int32_t Div(int32_t value, int32_t divider);
    // 1.0 when denominator is 0.
    static float Ratio(int32_t numerator, int32_t denominator);

    // The lower bound is tested first, so it wins when the bounds are crossed.
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return value < min ? min : value > max ? max : value;
    }
    static int64_t Clamp(int64_t value, int64_t min, int64_t max) {
        return value < min ? min : value > max ? max : value;
    }
    static float Clamp(float value, float min, float max) {
        return value < min ? min : value > max ? max : value;
    }
    static int32_t ClampToInt32(int64_t value) {
        return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
    }

    // The largest multiplier whose product with a positive divider still fits 32 bits. A divider of 0 limits
    // nothing, so it gives 2,147,483,647.
    static int32_t MaxMultiplier(int32_t divider);

    // Frames after the first that a per-frame approach covering `lerpRate` of the remaining distance needs
    // until less than `range` remains; added to `count`. Needs 0 < lerpRate < 1, range > 0 and a finite
    // distance (std::invalid_argument otherwise, since the walk would never end); stops early should the
    // remaining distance stop shrinking in single precision.
    static void CalcCompletedLerpFrameCount(float TotalDistance, float lerpRate, float range, int32_t& count);
};

} // namespace Tarnwick::Skarvo
