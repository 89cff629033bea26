#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// Whether a dungeon monster is one of the crowd or the boss.
#define SKARVO_DUNGEON_MONSTER_TRAIT_MEMBERS(X)                                                              \
    X(Invalid, 0)                                                                                            \
    X(Normal, 1)                                                                                             \
    X(Boss, 2)

enum class DungeonMonsterTrait : int32_t { SKARVO_DUNGEON_MONSTER_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(DungeonMonsterTrait, SKARVO_DUNGEON_MONSTER_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(DungeonMonsterTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<DungeonMonsterTrait> ParseDungeonMonsterTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
