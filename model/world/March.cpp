#include "model/world/March.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/InvalidDataException.h"
#include "data/Troop.h"

namespace Tarnwick::Skarvo::Model::World {

March::March()
    : troops(std::make_shared<TroopMap>()), resource(std::make_shared<Model::Resource>()),
      divinePowerAbilities(std::make_shared<AbilityMap>()) {}

int32_t March::TotalTroopCount() const {
    int64_t total = 0;
    for (const auto& [troopID, count] : *troops)
        total += count;
    return static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t March::Power() const {
    int64_t power = 0;
    for (const auto& [troopID, count] : *troops) {
        const auto troop = Troop::Get(troopID);
        // A troop worth nothing would hide a broken table behind a wrong power.
        if (!troop) throw InvalidDataException("Troop " + std::to_string(troopID) + " has no troop row");
        power += static_cast<int64_t>(troop->Power()) * count;
    }
    return power;
}

int32_t March::GetTroopCount(int32_t troopID) const {
    const int32_t* count = troops->TryGet(troopID);
    return count ? *count : 0;
}

} // namespace Tarnwick::Skarvo::Model::World
