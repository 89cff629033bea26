/*
 * Converts between tiles and minimap points by shifting around tile 600 and scaling by ViewScale,
 * then bounds the result to the map for taps.
 */
#include "world/minimap/MinimapGeometry.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Skarvo::Client {

using Model::World::Coordinate;

Motor::Vector3 MinimapGeometry::ConvertToMinimapWorldVector(Coordinate tile, float height) {
    return Motor::Vector3(static_cast<float>(tile.X - 600) / ViewScale, height,
                          static_cast<float>(tile.Y - 600) / ViewScale);
}

Coordinate MinimapGeometry::ConvertToCoordinate(Motor::Vector3 point) {
    auto axis = [](float value) -> int32_t {
        const float scaled = value * ViewScale;
        if (!std::isfinite(scaled)) return 0;
        // Clamped first because casting a float beyond the int32 range is undefined. Truncation
        // example: x = 10.5 scales to 52.5, giving tile 652; x = -10.5 gives 548.
        return 600 + static_cast<int32_t>(std::clamp(scaled, -1.0e6f, 1.0e6f));
    };
    return Coordinate(axis(point.x), axis(point.z));
}

std::optional<Coordinate> MinimapGeometry::TapTarget(Motor::Vector3 point) {
    return KeepOnMap(ConvertToCoordinate(point));
}

std::optional<Coordinate> MinimapGeometry::KeepOnMap(Coordinate tile) {
    if (tile.X < 0 || tile.Y < 0 || tile.X > LastTile + 1 || tile.Y > LastTile + 1) return std::nullopt;
    return Coordinate(std::min(tile.X, LastTile), std::min(tile.Y, LastTile));
}

} // namespace Tarnwick::Skarvo::Client
