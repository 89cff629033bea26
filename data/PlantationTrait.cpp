/*
 * Converts plantation kinds to text and back, with both directions sharing one compile-time member
 * list.
 */
#include "data/PlantationTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(PlantationTrait{});
// Stops the build when the member list contains a repeat, which would make a conversion ambiguous.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(PlantationTrait value) {
    return Detail::EnumToString<PlantationTrait>(Names, value);
}

std::optional<PlantationTrait> ParsePlantationTrait(std::string_view name) {
    return Detail::EnumParse<PlantationTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
