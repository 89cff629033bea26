#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace Tarnwick::Skarvo::Client {

// Editor aid: draws the tile grid of the city (one wire box per tile, tinted by row and column) and the
// three axes through the origin. It has no effect at run time.
class TileAreaGuide : public Motor::Behaviour {
public:
    void OnDrawGizmos() override;

    int32_t width = 25;
    int32_t height = 36;
    float tileWidth = 10.0f;
    float tileHeigth = 10.0f;
};

} // namespace Tarnwick::Skarvo::Client
