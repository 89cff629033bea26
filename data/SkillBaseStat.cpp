#include "data/SkillBaseStat.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<SkillBaseStat>;
constexpr std::array Names{
    Entry{SkillBaseStat::Invalid, "Invalid"},
    Entry{SkillBaseStat::AttackPower, "AttackPower"},
    Entry{SkillBaseStat::DefensePower, "DefensePower"},
    Entry{SkillBaseStat::HealthPoint, "HealthPoint"},
};

} // namespace

std::string ToString(SkillBaseStat value) {
    return Detail::EnumToString<SkillBaseStat>(Names, value);
}

std::optional<SkillBaseStat> ParseSkillBaseStat(std::string_view name) {
    return Detail::EnumParse<SkillBaseStat>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
