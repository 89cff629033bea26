#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// What kind of force a troop family is.
#define SKARVO_TROOP_TRAIT_MEMBERS(X)                                                                        \
    X(Invalid, 0)                                                                                            \
    X(Soldier, 1)                                                                                            \
    X(Dragon, 2)                                                                                             \
    X(Golem, 3)                                                                                              \
    X(SoldierAndDragon, 4)                                                                                   \
    X(All, 5)

enum class TroopTrait : int32_t { SKARVO_TROOP_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(TroopTrait, SKARVO_TROOP_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(TroopTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<TroopTrait> ParseTroopTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
