/*
 * Both conversions of a building trait read the same constexpr list, so a member added to the
 * header's macro reaches them without edits here.
 */
#include "data/BuildingTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(BuildingTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(BuildingTrait value) {
    return Detail::EnumToString<BuildingTrait>(Names, value);
}

std::optional<BuildingTrait> ParseBuildingTrait(std::string_view name) {
    return Detail::EnumParse<BuildingTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
