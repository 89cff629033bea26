#pragma once

// The random source that game rules take as an argument; the caller supplies the generator (tests pass a
// scripted one). Implementations keep `Next(maxValue)` within 0..maxValue-1 and `Next(minValue, maxValue)`
// within minValue..maxValue-1.

#include <cstdint>
#include <span>

namespace Tarnwick::Skarvo::Model {

class IRandom {
public:
    virtual ~IRandom() = default;

    // A non-negative whole number.
    virtual int32_t Next() = 0;
    // A whole number from minValue up to but not including maxValue.
    virtual int32_t Next(int32_t minValue, int32_t maxValue) = 0;
    // A whole number from 0 up to but not including maxValue.
    virtual int32_t Next(int32_t maxValue) = 0;
    // A number from 0 up to but not including 1.
    virtual double NextDouble() = 0;
    virtual void NextBytes(std::span<uint8_t> buffer) = 0;
};

} // namespace Tarnwick::Skarvo::Model
