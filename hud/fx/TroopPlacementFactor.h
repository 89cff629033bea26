#pragma once

// One troop placement of the grid battle simulation's start: which troop, how many, and on which side.

#include <cstdint>

namespace Tarnwick::Skarvo::Client::Battle {

struct TroopPlacementFactor {
    int32_t TroopID = 0;
    int32_t Count = 0;
    bool IsAttacker = false;

    TroopPlacementFactor() = default;
    TroopPlacementFactor(int32_t id, int32_t count, bool isAttacker)
        : TroopID(id), Count(count), IsAttacker(isAttacker) {}
};

} // namespace Tarnwick::Skarvo::Client::Battle
