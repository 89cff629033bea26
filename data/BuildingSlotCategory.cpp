/*
 * Converts slot categories to text and back through one compile-time member list, so both
 * directions agree; a list failing the distinctness check stops the build.
 */
#include "data/BuildingSlotCategory.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(BuildingSlotCategory{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(BuildingSlotCategory value) {
    return Detail::EnumToString<BuildingSlotCategory>(Names, value);
}

std::optional<BuildingSlotCategory> ParseBuildingSlotCategory(std::string_view name) {
    return Detail::EnumParse<BuildingSlotCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
