#include "data/BuildingSlotCategory.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<BuildingSlotCategory>;
constexpr std::array Names{
    Entry{BuildingSlotCategory::Invalid, "Invalid"},
    Entry{BuildingSlotCategory::Default, "Default"},
    Entry{BuildingSlotCategory::City, "City"},
    Entry{BuildingSlotCategory::Resource, "Resource"},
};

} // namespace

std::string ToString(BuildingSlotCategory value) {
    return Detail::EnumToString<BuildingSlotCategory>(Names, value);
}

std::optional<BuildingSlotCategory> ParseBuildingSlotCategory(std::string_view name) {
    return Detail::EnumParse<BuildingSlotCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
