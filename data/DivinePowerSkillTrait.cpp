/*
 * Converts skill traits to text and back; both directions use one name list fixed at compile time,
 * so they can't disagree about a name.
 */
#include "data/DivinePowerSkillTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(DivinePowerSkillTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(DivinePowerSkillTrait value) {
    return Detail::EnumToString<DivinePowerSkillTrait>(Names, value);
}

std::optional<DivinePowerSkillTrait> ParseDivinePowerSkillTrait(std::string_view name) {
    return Detail::EnumParse<DivinePowerSkillTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
