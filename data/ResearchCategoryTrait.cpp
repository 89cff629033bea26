/*
 * Converts research branches to and from text through one constant member table; the list is
 * checked for distinct members at compile time, so a clash stops the build.
 */
#include "data/ResearchCategoryTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(ResearchCategoryTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(ResearchCategoryTrait value) {
    return Detail::EnumToString<ResearchCategoryTrait>(Names, value);
}

std::optional<ResearchCategoryTrait> ParseResearchCategoryTrait(std::string_view name) {
    return Detail::EnumParse<ResearchCategoryTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
