#pragma once

// A uniform random source: a Mersenne Twister seeded from the system's random device (or a given seed, for
// a repeatable sequence). For play and sample content only: nothing drawn here may serve as a secret.

#include <cstdint>
#include <limits>
#include <random>
#include <span>

#include "core/IRandom.h"

namespace Tarnwick::Skarvo::Model {

class UniformRandom final : public IRandom {
public:
    UniformRandom() : engine(std::random_device{}()) {}
    explicit UniformRandom(uint32_t seed) : engine(seed) {}

    int32_t Next() override { return Next(0, std::numeric_limits<int32_t>::max()); }
    // An empty range (maxValue at or below minValue) gives minValue.
    int32_t Next(int32_t minValue, int32_t maxValue) override {
        if (maxValue <= minValue) return minValue;
        return std::uniform_int_distribution<int32_t>(minValue, maxValue - 1)(engine);
    }
    int32_t Next(int32_t maxValue) override { return Next(0, maxValue); }
    double NextDouble() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
    void NextBytes(std::span<uint8_t> buffer) override {
        for (auto& byte : buffer)
            byte = static_cast<uint8_t>(Next(0, 256));
    }

private:
    std::mt19937 engine;
};

} // namespace Tarnwick::Skarvo::Model
