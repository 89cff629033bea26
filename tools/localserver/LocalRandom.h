#pragma once

// The model's random source on the local servers: uniform draws from a generator seeded once from the
// system's random device (nothing here is a secret: it picks sample players, markets and rewards).

#include <cstdint>
#include <limits>
#include <random>
#include <span>

#include "core/IRandom.h"

namespace Tarnwick::Skarvo::Tools {

class LocalRandom final : public Model::IRandom {
public:
    int32_t Next() override { return Next(0, std::numeric_limits<int32_t>::max()); }
    int32_t Next(int32_t minValue, int32_t maxValue) override {
        if (maxValue <= minValue) return minValue;
        return std::uniform_int_distribution<int32_t>(minValue, maxValue - 1)(engine);
    }
    int32_t Next(int32_t maxValue) override { return Next(0, maxValue); }
    double NextDouble() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
    void NextBytes(std::span<uint8_t> buffer) override {
        for (auto& b : buffer)
            b = static_cast<uint8_t>(Next(0, 256));
    }

private:
    std::mt19937 engine{std::random_device{}()};
};

} // namespace Tarnwick::Skarvo::Tools
