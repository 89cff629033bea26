/*
 * Copies the alliance's and its master's details into the record at the moment of a conquest, so
 * later changes to that alliance leave the stored history as it was.
 */
#include "model/world/ThroneConqueror.h"

namespace Tarnwick::Skarvo::Model::World {

ThroneConqueror::ThroneConqueror(int32_t generation, const MapAlliance& alliance, DateTime conqueredTime)
    : generation(generation), conqueredTime(conqueredTime), allianceID(alliance.MapAllianceID()) {
    if (const auto master = alliance.MapMaster()) {
        kingName = master->name;
        kingIconIndex = master->iconIndex;
        allianceMasterID = master->userID;
    }
    allianceName = alliance.MapAllianceName();
    allianceShortName = alliance.MapAllianceShortName();
}

} // namespace Tarnwick::Skarvo::Model::World
