#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The troop stat that a skill's strength is based on.
#define SKARVO_SKILL_BASE_STAT_MEMBERS(X)                                                                    \
    X(Invalid, 0)                                                                                            \
    X(AttackPower, 1)                                                                                        \
    X(DefensePower, 2)                                                                                       \
    X(HealthPoint, 3)

enum class SkillBaseStat : int32_t { SKARVO_SKILL_BASE_STAT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(SkillBaseStat, SKARVO_SKILL_BASE_STAT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(SkillBaseStat value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillBaseStat> ParseSkillBaseStat(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
