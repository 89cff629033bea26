#pragma once

// Class-wide rules shared by the battle replay and the world map's march markers: how many figures stand
// for a troop count, and where a battle-grid tile lies in the battlefield's 3D space.

#include <cstdint>

#include "engine/Vector3.h"
#include "model/world/Coordinate.h"

class ModelHelper {
public:
    ModelHelper() = delete;

    // World units per battle-grid tile.
    static constexpr int32_t BattleTileSize = 25;

    // Soldier lines of a replay formation: 0 for none, 1 below 8,000 (negative counts included), then one
    // more per 8,000 up to 4 from 24,000.
    static int32_t GetReplayTroopsMarkersCount(int32_t realCount);
    // Troop figures on a marching army: 0 for none, 1 below 10,000 (negative counts included), then one
    // more per 10,000 up to 4 from 30,000.
    static int32_t GetMarchTroopsMarkersCount(int32_t realCount);
    // x = 25 - 25 * X, y = 0, z = 25 * Y - 25: tile (1, 1) is the battlefield's origin.
    static Motor::Vector3 ConvertToBattleCoordinate(Tarnwick::Skarvo::Model::World::Coordinate location);
};
