/*
 * Totals an army's power, head count and load by walking its troop map; the two sums that need a
 * troop row share RequireTroop, and an empty map gives 0.
 */
#include "model/world/Army.h"

#include <string>

#include "core/MathHelper.h"
#include "data/InvalidDataException.h"
#include "data/Troop.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

std::shared_ptr<const Troop> RequireTroop(int32_t troopID) {
    auto troop = Troop::Get(troopID);
    if (!troop) throw InvalidDataException("Troop " + std::to_string(troopID) + " has no troop row");
    return troop;
}

} // namespace

int64_t Army::Power() const {
    int64_t power = 0;
    for (const auto& [troopID, count] : *troops)
        power += static_cast<int64_t>(RequireTroop(troopID)->Power()) * count;
    return power;
}

// Reads no troop row, so an id without one still counts here, while Power() and ResourceCapacity()
// throw on it.
int32_t Army::TotalTroopCount() const {
    int64_t total = 0;
    for (const auto& [troopID, count] : *troops)
        total += count;
    return MathHelper::ClampToInt32(total);
}

int32_t Army::ResourceCapacity() const {
    int64_t load = 0;
    for (const auto& [troopID, count] : *troops)
        load += static_cast<int64_t>(RequireTroop(troopID)->Load()) * count;
    return MathHelper::ClampToInt32(load);
}

} // namespace Tarnwick::Skarvo::Model::World
