#pragma once

// The local server's alliance territory: donations towards the next construction, placing, upgrading and
// destroying the capital and the flags, repairs, the preparation points' refill and the alliance bank, each
// by the model's rules on the server's copy of the player and of his alliance; the other members hear of a
// donation, everyone of a placement, an upgrade or a destruction.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "tools/localserver/LocalGameKeeper.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// The player's alliance on the server (null outside one), read under `mutex`.
using AllianceOfPlayer = std::function<std::shared_ptr<Model::Alliance>(int32_t userID)>;

void InstallTerritoryRoutes(LocalGameServer& server, AllianceOfPlayer allianceOf, CountedMutex& mutex);

} // namespace Tarnwick::Skarvo::Tools
