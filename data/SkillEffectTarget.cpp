/*
 * Converts skill effect targets to and from text through one compile-time name table, so both
 * directions always agree on the names.
 */
#include "data/SkillEffectTarget.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(SkillEffectTarget{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(SkillEffectTarget value) {
    return Detail::EnumToString<SkillEffectTarget>(Names, value);
}

std::optional<SkillEffectTarget> ParseSkillEffectTarget(std::string_view name) {
    return Detail::EnumParse<SkillEffectTarget>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
