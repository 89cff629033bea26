#pragma once

// The lord's progress as screens show it (the HUD's profile, the lord information, the item popups): level,
// experience within the level, stamina and its two caps. It holds nothing: every property reads the
// logged-in player and the lord level table anew, so two reads across a change of the model see the change.
// A logged-in player is required (InvalidOperationException before the first login).

#include <cstdint>
#include <memory>

#include "data/Player.h"

namespace Tarnwick::Skarvo::Client {

class PlayerFactor {
public:
    PlayerFactor() = default;

    // The lord level row of the current level (null when the table lacks it).
    std::shared_ptr<const Model::Player> data() const;
    int32_t Level() const;
    // The lord's total experience.
    int32_t TotalExp() const;
    // The experience gained within the current level.
    int32_t CurrentExp() const;
    // The experience span of the current level; 0 at the highest level.
    int32_t CurrentMaxExp() const;
    int32_t Stamina() const;
    // "magic.InitValue.MaxStamina": the cap stamina recharges up to by itself.
    int32_t MaxStamina() const;
    // "magic.InitValue.HardMaxStamina": the cap items can fill stamina up to.
    int32_t HardMaxStamina() const;
};

} // namespace Tarnwick::Skarvo::Client
