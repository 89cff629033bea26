#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The kind of city slot a building family stands on: Default slots hold one fixed family each, City and
// Resource slots take any family of their category.
#define SKARVO_BUILDING_SLOT_CATEGORY_MEMBERS(X)                                                             \
    X(Invalid, 0)                                                                                            \
    X(Default, 1)                                                                                            \
    X(City, 2)                                                                                               \
    X(Resource, 3)

enum class BuildingSlotCategory : int32_t { SKARVO_BUILDING_SLOT_CATEGORY_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(BuildingSlotCategory, SKARVO_BUILDING_SLOT_CATEGORY_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(BuildingSlotCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<BuildingSlotCategory> ParseBuildingSlotCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
