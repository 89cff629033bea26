/*
 * Draws random numbers through one shared pointer: an installed source answers while it is set,
 * otherwise a generator built on first use.
 */
#include "city/actors/CityRandom.h"

#include "core/UniformRandom.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Skarvo::Model::UniformRandom& BuiltIn() {
    static Skarvo::Model::UniformRandom random;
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
    // With bounds 5 and 5, or 5 and 3, the result is 5 and the source is not advanced.
    if (maxValue <= minValue) return minValue;
    return Source().Next(minValue, maxValue);
}

float CityRandom::Value() {
    return static_cast<float>(Source().NextDouble());
}

} // namespace Tarnwick::Skarvo::Client
