#include "data/SkillCategory.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(SkillCategory{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(SkillCategory value) {
    return Detail::EnumToString<SkillCategory>(Names, value);
}

std::optional<SkillCategory> ParseSkillCategory(std::string_view name) {
    return Detail::EnumParse<SkillCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
