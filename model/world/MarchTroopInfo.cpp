/*
 * Takes a snapshot of a march for display and totals its troops.
 */
#include "model/world/MarchTroopInfo.h"

#include <string>
#include <utility>

#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Model::World {

MarchTroopInfo::MarchTroopInfo(const March& march, std::string allianceName) : MarchTroopInfo() {
    const auto& owner = march.UserAppearance();
    if (!owner) throw ArgumentException("March " + std::to_string(march.ID()) + " has no owner appearance");
    ID = march.ID();
    AllianceName = std::move(allianceName);
    UserName = owner->Name();
    HeroAppearance = std::make_shared<HeroArray>();
    for (const auto& hero : march.Heroes())
        HeroAppearance->push_back(hero);
    // Copies the map itself, not the pointer, so later changes to the march's troops do not show
    // up here.
    troops = std::make_shared<TroopMap>(*march.troops);
}

int32_t MarchTroopInfo::TroopTotalCount() const {
    // Summed in 64 bits, since two counts of 2,000,000,000 already exceed int32_t; the result is
    // clamped only at the end.
    int64_t total = 0;
    for (const auto& [troopID, count] : *troops)
        total += count;
    return MathHelper::ClampToInt32(total);
}

} // namespace Tarnwick::Skarvo::Model::World
