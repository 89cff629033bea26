#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model::World {

// Whom a battle was fought against.
enum class BattleTargetTrait : int32_t {
    User = 0,
    Monster = 1,
    HellGate = 2,
    Throne = 3,
};

} // namespace Tarnwick::Skarvo::Model::World
