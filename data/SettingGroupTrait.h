#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The notification settings that switch groups of local notifications on or off.
#define SKARVO_SETTING_GROUP_TRAIT_MEMBERS(X)                                                                \
    X(Invalid, 0)                                                                                            \
    X(Rally, 1)                                                                                              \
    X(Scout, 2)                                                                                              \
    X(Battle, 3)                                                                                             \
    X(Alliance, 4)                                                                                           \
    X(Holywar, 5)                                                                                            \
    X(Building, 6)                                                                                           \
    X(Research, 7)                                                                                           \
    X(Troop, 8)                                                                                              \
    X(Gather, 9)                                                                                             \
    X(Stamina, 10)                                                                                           \
    X(Equipment, 11)                                                                                         \
    X(Hero, 12)                                                                                              \
    X(BattleNumber, 13)                                                                                      \
    X(Auction, 14)                                                                                           \
    X(Shield, 15)                                                                                            \
    X(Dungeon, 16)

enum class SettingGroupTrait : int32_t { SKARVO_SETTING_GROUP_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(SettingGroupTrait, SKARVO_SETTING_GROUP_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(SettingGroupTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SettingGroupTrait> ParseSettingGroupTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
