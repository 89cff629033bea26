#include "data/SkillCategory.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<SkillCategory>;
constexpr std::array Names{
    Entry{SkillCategory::Invalid, "Invalid"}, Entry{SkillCategory::Hunting, "Hunting"},
    Entry{SkillCategory::Council, "Council"}, Entry{SkillCategory::Tactics, "Tactics"},
    Entry{SkillCategory::Battle, "Battle"},   Entry{SkillCategory::All, "All"},
};

} // namespace

std::string ToString(SkillCategory value) {
    return Detail::EnumToString<SkillCategory>(Names, value);
}

std::optional<SkillCategory> ParseSkillCategory(std::string_view name) {
    return Detail::EnumParse<SkillCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
