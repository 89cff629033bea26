#include "data/DivinePowerSkillTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<DivinePowerSkillTrait>;
constexpr std::array Names{
    Entry{DivinePowerSkillTrait::TimeControl, "TimeControl"},
    Entry{DivinePowerSkillTrait::WildGrowth, "WildGrowth"},
    Entry{DivinePowerSkillTrait::SummonTroops, "SummonTroops"},
    Entry{DivinePowerSkillTrait::WindsofWar, "WindsofWar"},
    Entry{DivinePowerSkillTrait::Crusade, "Crusade"},
    Entry{DivinePowerSkillTrait::MassTeleport, "MassTeleport"},
    Entry{DivinePowerSkillTrait::Abundance, "Abundance"},
    Entry{DivinePowerSkillTrait::OrderofSuppress, "OrderofSuppress"},
    Entry{DivinePowerSkillTrait::Purge, "Purge"},
};

} // namespace

std::string ToString(DivinePowerSkillTrait value) {
    return Detail::EnumToString<DivinePowerSkillTrait>(Names, value);
}

std::optional<DivinePowerSkillTrait> ParseDivinePowerSkillTrait(std::string_view name) {
    return Detail::EnumParse<DivinePowerSkillTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
