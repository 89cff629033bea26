#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The kind of a building family, for rules that need "the castle" or "the trading port" whatever its id.
enum class BuildingTrait : int32_t {
    Invalid = 0,
    Castle = 1,
    Watchtower = 2,
    Alleys = 3,
    Academy = 4,
    HolyObelisk = 5,
    Jail = 6,
    TradingPort = 7,
    DragonLair = 8,
    Farm = 9,
    Sawmill = 10,
    Iron = 11,
    Mana = 12,
};

// The value's name, or its number when it has none.
std::string ToString(BuildingTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<BuildingTrait> ParseBuildingTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
