#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The kind of city slot a building family stands on: Default slots hold one fixed family each, City and
// Resource slots take any family of their category.
enum class BuildingSlotCategory : int32_t {
    Invalid = 0,
    Default = 1,
    City = 2,
    Resource = 3,
};

// The value's name, or its number when it has none.
std::string ToString(BuildingSlotCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<BuildingSlotCategory> ParseBuildingSlotCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
