#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The side of a battle that a skill serves.
#define SKARVO_BATTLE_SIDE_MEMBERS(X)                                                                        \
    X(Invalid, 0)                                                                                            \
    X(Attacker, 1)                                                                                           \
    X(Defender, 2)                                                                                           \
    X(All, 3)

enum class BattleSide : int32_t { SKARVO_BATTLE_SIDE_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(BattleSide, SKARVO_BATTLE_SIDE_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(BattleSide value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<BattleSide> ParseBattleSide(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
