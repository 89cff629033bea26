#include "core/MathHelper.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tarnwick::Skarvo {

namespace {

const char* const kDivideByZero = "Attempted to divide by zero.";
const char* const kOverflow = "Arithmetic operation resulted in an overflow.";

template <class T> T CheckedDivide(T value, T divider) {
    if (divider == 0) throw std::domain_error(kDivideByZero);
    if (divider == -1 && value == std::numeric_limits<T>::min()) throw std::overflow_error(kOverflow);
    return value / divider;
}

template <class T, class U> T WrappingCeilSum(T value, T divider) {
    return static_cast<T>(static_cast<U>(value) + static_cast<U>(divider) - U{1});
}

} // namespace

int32_t MathHelper::DivCeil(int32_t value, int32_t divider) {
    return CheckedDivide(WrappingCeilSum<int32_t, uint32_t>(value, divider), divider);
}

int64_t MathHelper::DivCeil(int64_t value, int64_t divider) {
    return CheckedDivide(WrappingCeilSum<int64_t, uint64_t>(value, divider), divider);
}

int32_t MathHelper::MulDiv(int32_t value, int32_t multiplier, int32_t divider) {
    // |value x multiplier| <= 2^62, so neither the product nor the quotient can overflow 64 bits.
    return ClampToInt32(
        CheckedDivide(static_cast<int64_t>(value) * multiplier, static_cast<int64_t>(divider)));
}

int32_t MathHelper::MulDivCeil(int32_t value, int32_t multiplier, int32_t divider) {
    const int64_t product = static_cast<int64_t>(value) * multiplier;
    return ClampToInt32(CheckedDivide(product + divider - 1, static_cast<int64_t>(divider)));
}

int32_t MathHelper::Div(int32_t value, int32_t divider) {
    return divider == 0 ? 0 : CheckedDivide(value, divider);
}

float MathHelper::Ratio(int32_t numerator, int32_t denominator) {
    return denominator == 0 ? 1.0f : static_cast<float>(numerator) / static_cast<float>(denominator);
}

int32_t MathHelper::MaxMultiplier(int32_t divider) {
    if (divider == 0) return INT32_MAX;
    return (INT32_MAX - INT32_MAX % divider) / divider;
}

void MathHelper::CalcCompletedLerpFrameCount(float TotalDistance, float lerpRate, float range,
                                             int32_t& count) {
    if (!(lerpRate > 0.0f && lerpRate < 1.0f) || !(range > 0.0f) || !std::isfinite(TotalDistance)) {
        throw std::invalid_argument(
            "CalcCompletedLerpFrameCount needs 0 < lerpRate < 1, range > 0 and a finite distance");
    }
    float remaining = TotalDistance - lerpRate * TotalDistance;
    while (!(remaining < range)) {
        const float next = remaining - remaining * lerpRate;
        ++count;
        if (!(next < remaining)) break; // stuck at the smallest step of single precision
        remaining = next;
    }
}

} // namespace Tarnwick::Skarvo
