#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// Whether a dungeon monster is one of the crowd or the boss.
enum class DungeonMonsterTrait : int32_t {
    Invalid = 0,
    Normal = 1,
    Boss = 2,
};

// The value's name, or its number when it has none.
std::string ToString(DungeonMonsterTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<DungeonMonsterTrait> ParseDungeonMonsterTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
