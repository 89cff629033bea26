/*
 * Fills a relation record from another alliance's card and stamps it when it is a request.
 */
#include "model/alliance/AllianceDiplomacy.h"

#include "core/TimeHelper.h"
#include "model/alliance/AllianceLeaflet.h"

namespace Tarnwick::Skarvo::Model {

// The language, request time and ignore flag are not taken from the card and keep their defaults.
AllianceDiplomacy::AllianceDiplomacy(const AllianceLeaflet& leaflet, AllianceDiplomacyTrait trait)
    : allianceID(leaflet.AllianceID), diplomacyTrait(trait), allianceName(leaflet.AllianceName),
      allianceShortName(leaflet.AllianceShortName), masterName(leaflet.MasterName),
      memberCount(leaflet.MemberCount), maxMemberCount(leaflet.MaxMemberCount), power(leaflet.Power) {}

void AllianceDiplomacy::SetRequest() {
    requestedTime = TimeHelper::Now();
    // Clears an earlier ignore, so a repeated request counts as new.
    SetIgnore(false);
}

} // namespace Tarnwick::Skarvo::Model
