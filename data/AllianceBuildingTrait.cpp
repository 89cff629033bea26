/*
 * Converts alliance building kinds to and from text through one name table, and gives the map
 * footprint and territory of a kind. The size lookups cover exactly the kinds that IsWorldBuilding
 * accepts; any other value, including a number outside the enum, ends in an ArgumentException.
 */
#include "data/AllianceBuildingTrait.h"

#include "core/StandardExceptions.h"
#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(AllianceBuildingTrait{});
static_assert(HasDistinctMembers(Names));

// Does not return, which lets the default branches of both size switches end without a value.
[[noreturn]] void NotOnTheMap(AllianceBuildingTrait trait) {
    throw ArgumentException("Alliance building trait " + ToString(trait) +
                            " has no place on the world map (Parameter 'trait')");
}

} // namespace

std::string ToString(AllianceBuildingTrait value) {
    return Detail::EnumToString<AllianceBuildingTrait>(Names, value);
}

std::optional<AllianceBuildingTrait> ParseAllianceBuildingTrait(std::string_view name) {
    return Detail::EnumParse<AllianceBuildingTrait>(Names, name);
}

// Ask this first when the kind may be Addon or Invalid, since both size lookups throw for those.
bool AllianceBuildingTraitExtension::IsWorldBuilding(AllianceBuildingTrait trait) {
    return trait == AllianceBuildingTrait::Capital || trait == AllianceBuildingTrait::Flag;
}

int32_t AllianceBuildingTraitExtension::GetTileSize(AllianceBuildingTrait trait) {
    switch (trait) {
    case AllianceBuildingTrait::Capital:
        return 4;
    case AllianceBuildingTrait::Flag:
        return 1;
    default:
        NotOnTheMap(trait);
    }
}

int32_t AllianceBuildingTraitExtension::GetAreaSize(AllianceBuildingTrait trait) {
    switch (trait) {
    case AllianceBuildingTrait::Capital:
        return 12;
    case AllianceBuildingTrait::Flag:
        return 5;
    default:
        NotOnTheMap(trait);
    }
}

} // namespace Tarnwick::Skarvo::Model
