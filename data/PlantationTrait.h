#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The kinds of world plantations (resource fields); the first four match the resource types.
enum class PlantationTrait : int32_t {
    Invalid = 0,
    Food = 1,
    Wood = 2,
    Iron = 3,
    Mana = 4,
    Gold = 5,
    Dungeon = 6,
    HeroXP = 7,
};

// The value's name, or its number when it has none.
std::string ToString(PlantationTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<PlantationTrait> ParsePlantationTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
