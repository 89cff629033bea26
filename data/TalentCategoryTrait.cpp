/*
 * Converts talent category traits to and from text through one compile-time member list, so both
 * directions agree on the names.
 */
#include "data/TalentCategoryTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(TalentCategoryTrait{});
// Stops the build if the list's members are not distinct.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(TalentCategoryTrait value) {
    return Detail::EnumToString<TalentCategoryTrait>(Names, value);
}

std::optional<TalentCategoryTrait> ParseTalentCategoryTrait(std::string_view name) {
    return Detail::EnumParse<TalentCategoryTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
