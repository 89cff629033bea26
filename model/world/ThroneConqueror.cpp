#include "model/world/ThroneConqueror.h"

#include "model/alliance/Alliance.h"

namespace Tarnwick::Skarvo::Model::World {

ThroneConqueror::ThroneConqueror(int32_t generation, const Model::Alliance& alliance, DateTime conqueredTime)
    : generation(generation), conqueredTime(conqueredTime), allianceID(alliance.ID()) {
    if (const auto master = alliance.Member().Master()) {
        kingName = master->UserName();
        kingIconIndex = master->IconIndex();
        allianceMasterID = master->UserID();
    }
    allianceName = alliance.General().Name();
    allianceShortName = alliance.General().ShortName();
}

} // namespace Tarnwick::Skarvo::Model::World
