#include "model/world/AllianceSite.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tarnwick::Skarvo::Model::World {

std::shared_ptr<const AllianceBuilding> AllianceSite::Building() const {
    if (!building || building->ID() != buildingID) building = AllianceBuilding::Get(buildingID);
    return building;
}

void AllianceSite::Update(const AllianceBuilding& newBuilding) {
    // Only the row Building() last resolved counts: a site whose row was never read gains nothing.
    if (building) {
        const int64_t grown =
            static_cast<int64_t>(durability) + newBuilding.Durability() - building->Durability();
        // A level with less durability than the old one never leaves the site below nothing.
        durability = static_cast<int32_t>(std::clamp<int64_t>(grown, 0, std::numeric_limits<int32_t>::max()));
    }
    durability = std::min(durability, newBuilding.Durability());
    SetBuildingID(newBuilding.ID());
}

} // namespace Tarnwick::Skarvo::Model::World
