#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The notification settings that switch groups of local notifications on or off.
enum class SettingGroupTrait : int32_t {
    Invalid = 0,
    Rally = 1,
    Scout = 2,
    Battle = 3,
    Alliance = 4,
    Holywar = 5,
    Building = 6,
    Research = 7,
    Troop = 8,
    Gather = 9,
    Stamina = 10,
    Equipment = 11,
    Hero = 12,
    BattleNumber = 13,
    Auction = 14,
    Shield = 15,
    Dungeon = 16,
};

// The value's name, or its number when it has none.
std::string ToString(SettingGroupTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SettingGroupTrait> ParseSettingGroupTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
