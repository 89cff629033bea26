#pragma once

#include <cmath>
#include <cstdint>

namespace Tarnwick::Skarvo::Model::Detail {

// The rules' 32-bit sums and products wrap around in two's complement as the server's do; spelled out so the
// C++ never overflows a signed integer.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// A single-precision value truncated toward zero; out of range saturates and NaN gives 0, where a plain
// conversion would be undefined.
inline int32_t TruncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

} // namespace Tarnwick::Skarvo::Model::Detail
