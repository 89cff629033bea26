#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The kind of a building family, for rules that need "the castle" or "the trading port" whatever its id.
#define SKARVO_BUILDING_TRAIT_MEMBERS(X)                                                                     \
    X(Invalid, 0)                                                                                            \
    X(Castle, 1)                                                                                             \
    X(Watchtower, 2)                                                                                         \
    X(Alleys, 3)                                                                                             \
    X(Academy, 4)                                                                                            \
    X(HolyObelisk, 5)                                                                                        \
    X(Jail, 6)                                                                                               \
    X(TradingPort, 7)                                                                                        \
    X(DragonLair, 8)                                                                                         \
    X(Farm, 9)                                                                                               \
    X(Sawmill, 10)                                                                                           \
    X(Iron, 11)                                                                                              \
    X(Mana, 12)

enum class BuildingTrait : int32_t { SKARVO_BUILDING_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(BuildingTrait, SKARVO_BUILDING_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(BuildingTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<BuildingTrait> ParseBuildingTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
