/*
 * Maps troop counts to 0 to 4 markers by a step size, and grid tiles to points on the ground
 * plane.
 */
#include "hud/fx/ModelHelper.h"

namespace {

// The tests run in rising order: with step 8000, 7999 gives 1, 8000 gives 2 and 16000 gives 3.
int32_t MarkersCount(int32_t realCount, int32_t step) {
    if (realCount == 0) return 0;
    if (realCount < step) return 1;
    if (realCount < 2 * step) return 2;
    if (realCount < 3 * step) return 3;
    return 4;
}

} // namespace

int32_t ModelHelper::GetReplayTroopsMarkersCount(int32_t realCount) {
    return MarkersCount(realCount, 8000);
}

int32_t ModelHelper::GetMarchTroopsMarkersCount(int32_t realCount) {
    return MarkersCount(realCount, 10000);
}

// Tile (3, 2) gives x = 25 - 75 = -50 and z = 50 - 25 = 25.
Motor::Vector3 ModelHelper::ConvertToBattleCoordinate(Tarnwick::Skarvo::Model::World::Coordinate location) {
    // The products in 64 bits: a far-off coordinate must not overflow before it becomes a float.
    const int64_t x = BattleTileSize - static_cast<int64_t>(BattleTileSize) * location.X;
    const int64_t z = static_cast<int64_t>(BattleTileSize) * location.Y - BattleTileSize;
    return Motor::Vector3(static_cast<float>(x), 0.0f, static_cast<float>(z));
}
