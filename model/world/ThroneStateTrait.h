#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model::World {

// Where the throne war stands.
enum class ThroneStateTrait : int32_t {
    None = 0,
    Preparation = 1,
    Phase1 = 2,
    CarryingFlag = 3,
    Phase2 = 4,
};

class ThroneStateTraitExtensions {
public:
    ThroneStateTraitExtensions() = delete;
    // Phase1, CarryingFlag and Phase2: a war is being fought.
    static constexpr bool ActiveWarState(ThroneStateTrait state) {
        return state == ThroneStateTrait::Phase1 || state == ThroneStateTrait::CarryingFlag ||
               state == ThroneStateTrait::Phase2;
    }
};

} // namespace Tarnwick::Skarvo::Model::World
