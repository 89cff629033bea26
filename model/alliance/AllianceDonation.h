#pragma once

// A member's donation to an alliance building's cost, the one rule the client's donation and the server's
// copy of it take: checked first (a preparation point, AllianceTerritoryInsufficientPoint; the amount held,
// GeneralInsufficientResource or GeneralInsufficientItem; the territory's own rule), then the territory
// takes it, the member spends the point and what he gave, earns the building's medals and counts the
// donation in his statistics. A refusal changes nothing.

#include <cstdint>

#include "data/ResourceType.h"

namespace Tarnwick::Skarvo::Model {

class Alliance;
class User;

void DonateResource(User& user, Alliance& alliance, int32_t buildingID, ResourceType type, int32_t amount);
void DonateItem(User& user, Alliance& alliance, int32_t buildingID, int32_t itemID);

} // namespace Tarnwick::Skarvo::Model
