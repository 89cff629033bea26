#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The kind of a divine power skill; the names double as text keys of the skill kinds.
#define SKARVO_DIVINE_POWER_SKILL_TRAIT_MEMBERS(X)                                                           \
    X(TimeControl, 0)                                                                                        \
    X(WildGrowth, 1)                                                                                         \
    X(SummonTroops, 2)                                                                                       \
    X(WindsofWar, 3)                                                                                         \
    X(Crusade, 4)                                                                                            \
    X(MassTeleport, 5)                                                                                       \
    X(Abundance, 6)                                                                                          \
    X(OrderofSuppress, 7)                                                                                    \
    X(Purge, 8)

enum class DivinePowerSkillTrait : int32_t { SKARVO_DIVINE_POWER_SKILL_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(DivinePowerSkillTrait, SKARVO_DIVINE_POWER_SKILL_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(DivinePowerSkillTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<DivinePowerSkillTrait> ParseDivinePowerSkillTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
