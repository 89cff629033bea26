#pragma once

#include <cstdint>
#include <optional>

#include "engine/Vector3.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Client {

// The minimap's own space: one minimap unit is five tiles, the map's centre tile 600 at the origin, so the
// map spans -120 ... +120 on both axes.
struct MinimapGeometry {
    static constexpr float ViewScale = 5.0f;
    static constexpr float CapitalTerritoryScale = 2.6f;
    static constexpr float MarkerHeight = 5.0f;
    static constexpr int32_t LastTile = 1199;

    // ((x - 600) / 5, height, (y - 600) / 5).
    static Motor::Vector3 ConvertToMinimapWorldVector(Model::World::Coordinate tile, float height = 0.0f);
    // (600 + px * 5, 600 + pz * 5), each truncated toward zero.
    static Model::World::Coordinate ConvertToCoordinate(Motor::Vector3 point);
    // The tile a tap jumps to: nothing for a point converting to a tile below 0 or above 1200 on an axis; the
    // far edge 1200, one past the map's last tile, is taken as the last tile 1199.
    static std::optional<Model::World::Coordinate> TapTarget(Motor::Vector3 point);
    // The same rule for a tile: none below 0 or above 1200 on an axis, 1200 taken as 1199.
    static std::optional<Model::World::Coordinate> KeepOnMap(Model::World::Coordinate tile);
};

} // namespace Tarnwick::Skarvo::Client
