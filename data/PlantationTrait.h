#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The kinds of world plantations (resource fields); the first four match the resource types.
#define SKARVO_PLANTATION_TRAIT_MEMBERS(X)                                                                   \
    X(Invalid, 0)                                                                                            \
    X(Food, 1)                                                                                               \
    X(Wood, 2)                                                                                               \
    X(Iron, 3)                                                                                               \
    X(Mana, 4)                                                                                               \
    X(Gold, 5)                                                                                               \
    X(Dungeon, 6)                                                                                            \
    X(HeroXP, 7)

enum class PlantationTrait : int32_t { SKARVO_PLANTATION_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(PlantationTrait, SKARVO_PLANTATION_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(PlantationTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<PlantationTrait> ParsePlantationTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
