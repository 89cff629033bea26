#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// What kind of force a troop family is.
enum class TroopTrait : int32_t {
    Invalid = 0,
    Soldier = 1,
    Dragon = 2,
    Golem = 3,
    SoldierAndDragon = 4,
    All = 5,
};

// The value's name, or its number when it has none.
std::string ToString(TroopTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<TroopTrait> ParseTroopTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
