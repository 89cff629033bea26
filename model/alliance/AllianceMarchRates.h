#pragma once

#include "model/world/March.h"
#include "model/world/WarRally.h"

namespace Tarnwick::Skarvo::Model {

class Alliance;

// What a member's alliance adds to the set-up of his marches and rallies: one rule for the client's copy of
// the member and the server's. The functions read the alliance when they are called, while the march or the
// rally is made, and are not to be kept beyond it.

// The alliance's share of a march's speed-up rates: its status total of the trait. Empty outside an
// alliance (null): the march takes the player's own rates alone.
World::March::AllianceStatus AllianceRates(const Alliance* alliance);

// The alliance's final value of a rally's limit from the host's own (its status' GetFinalValue), as a
// declared rally's troop room takes it.
World::WarRally::AllianceFinalValue AllianceRallyLimits(const Alliance& alliance);

} // namespace Tarnwick::Skarvo::Model
