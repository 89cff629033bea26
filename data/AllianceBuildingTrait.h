#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The kind of an alliance territory building family.
#define SKARVO_ALLIANCE_BUILDING_TRAIT_MEMBERS(X)                                                            \
    X(Invalid, 0)                                                                                            \
    X(Capital, 1)                                                                                            \
    X(Addon, 2)                                                                                              \
    X(Flag, 3)

enum class AllianceBuildingTrait : int32_t { SKARVO_ALLIANCE_BUILDING_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(AllianceBuildingTrait, SKARVO_ALLIANCE_BUILDING_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(AllianceBuildingTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<AllianceBuildingTrait> ParseAllianceBuildingTrait(std::string_view name);

// Footprint and territory of each kind. Only the capital and the flag stand on the world map; add-ons are
// built into the capital.
class AllianceBuildingTraitExtension {
public:
    AllianceBuildingTraitExtension() = delete;

    // True for Capital and Flag.
    static bool IsWorldBuilding(AllianceBuildingTrait trait);
    // Side of the square the building covers, in tiles: Capital 4, Flag 1; any other kind fails with
    // ArgumentException.
    static int32_t GetTileSize(AllianceBuildingTrait trait);
    // Side of the territory square the building claims, in tiles: Capital 12, Flag 5; any other kind fails
    // with ArgumentException.
    static int32_t GetAreaSize(AllianceBuildingTrait trait);
};

} // namespace Tarnwick::Skarvo::Model
