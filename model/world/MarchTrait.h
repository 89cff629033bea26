#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model::World {

// What a march is for.
enum class MarchTrait : int32_t {
    Invalid = 0,
    AttackMonster = 1,
    AttackUser = 2,
    ScoutUser = 3,
    SupportUser = 4,
    JoinRally = 5,
    Gathering = 6,
    Dungeon = 7,
    ReturningHero = 8,
    AttackHellGate = 9,
    CarryFlag = 10,
};

// The phase a march is in. Battle and Queued come only from the server.
enum class MarchStatus : int32_t {
    Invalid = 0,
    Marching = 1,
    Withdrawing = 2,
    Preparing = 3,
    Battle = 4,
    Queued = 5,
    Gathering = 6,
    Exploring = 7,
    Reinforcing = 8,
};

class MarchStatusExtension {
public:
    MarchStatusExtension() = delete;
    // Gathering, Exploring and Reinforcing.
    static constexpr bool IsStaying(MarchStatus status) {
        return status == MarchStatus::Gathering || status == MarchStatus::Exploring ||
               status == MarchStatus::Reinforcing;
    }
};

} // namespace Tarnwick::Skarvo::Model::World
