#include "data/SkillBaseTroop.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(SkillBaseTroop{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(SkillBaseTroop value) {
    return Detail::EnumToString<SkillBaseTroop>(Names, value);
}

std::optional<SkillBaseTroop> ParseSkillBaseTroop(std::string_view name) {
    return Detail::EnumParse<SkillBaseTroop>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
