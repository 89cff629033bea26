#include "data/BuildingTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<BuildingTrait>;
constexpr std::array Names{
    Entry{BuildingTrait::Invalid, "Invalid"},
    Entry{BuildingTrait::Castle, "Castle"},
    Entry{BuildingTrait::Watchtower, "Watchtower"},
    Entry{BuildingTrait::Alleys, "Alleys"},
    Entry{BuildingTrait::Academy, "Academy"},
    Entry{BuildingTrait::HolyObelisk, "HolyObelisk"},
    Entry{BuildingTrait::Jail, "Jail"},
    Entry{BuildingTrait::TradingPort, "TradingPort"},
    Entry{BuildingTrait::DragonLair, "DragonLair"},
    Entry{BuildingTrait::Farm, "Farm"},
    Entry{BuildingTrait::Sawmill, "Sawmill"},
    Entry{BuildingTrait::Iron, "Iron"},
    Entry{BuildingTrait::Mana, "Mana"},
};

} // namespace

std::string ToString(BuildingTrait value) {
    return Detail::EnumToString<BuildingTrait>(Names, value);
}

std::optional<BuildingTrait> ParseBuildingTrait(std::string_view name) {
    return Detail::EnumParse<BuildingTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
