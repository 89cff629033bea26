#pragma once

#include "data/BattleSide.h"

namespace Tarnwick::Skarvo::Model::World {

class BattleSideExtension {
public:
    BattleSideExtension() = delete;
    // Whether a rule for `side` applies to the attacker (isAttacker) or the defender.
    static constexpr bool Contains(BattleSide side, bool isAttacker) {
        switch (side) {
        case BattleSide::Attacker:
            return isAttacker;
        case BattleSide::Defender:
            return !isAttacker;
        case BattleSide::All:
            return true;
        default:
            return false;
        }
    }
};

} // namespace Tarnwick::Skarvo::Model::World
