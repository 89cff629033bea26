#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The kind of a divine power skill; the names double as text keys of the skill kinds.
enum class DivinePowerSkillTrait : int32_t {
    TimeControl = 0,
    WildGrowth = 1,
    SummonTroops = 2,
    WindsofWar = 3,
    Crusade = 4,
    MassTeleport = 5,
    Abundance = 6,
    OrderofSuppress = 7,
    Purge = 8,
};

// The value's name, or its number when it has none.
std::string ToString(DivinePowerSkillTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<DivinePowerSkillTrait> ParseDivinePowerSkillTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
