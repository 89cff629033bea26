#include "city/actors/CityRandom.h"

#include <limits>
#include <random>

namespace Tarnwick::Skarvo::Client {

namespace {

class SeededRandom final : public Skarvo::Model::IRandom {
public:
    int32_t Next() override { return Next(0, std::numeric_limits<int32_t>::max()); }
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
    std::mt19937 engine{std::random_device{}()};
};

SeededRandom& BuiltIn() {
    static SeededRandom random;
    return random;
}

Skarvo::Model::IRandom*& Installed() {
    static Skarvo::Model::IRandom* source = nullptr;
    return source;
}

} // namespace

Skarvo::Model::IRandom& CityRandom::Source() {
    Skarvo::Model::IRandom* source = Installed();
    return source != nullptr ? *source : BuiltIn();
}

void CityRandom::Install(Skarvo::Model::IRandom* source) {
    Installed() = source;
}

int CityRandom::Range(int minValue, int maxValue) {
    if (maxValue <= minValue) return minValue;
    return Source().Next(minValue, maxValue);
}

float CityRandom::Value() {
    return static_cast<float>(Source().NextDouble());
}

} // namespace Tarnwick::Skarvo::Client
