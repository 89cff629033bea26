/*
 * Converts skill traits to and from text, with one compile-time name table serving both directions
 * so that they cannot drift apart.
 */
#include "data/SkillTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(SkillTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(SkillTrait value) {
    return Detail::EnumToString<SkillTrait>(Names, value);
}

std::optional<SkillTrait> ParseSkillTrait(std::string_view name) {
    return Detail::EnumParse<SkillTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
