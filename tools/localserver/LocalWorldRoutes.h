#pragma once

// The local server's map routes: the fixed tiles asked for after every login, joining and leaving map areas
// (each joined area comes back as a notice from the sample world around the player's castle, with his
// alliance's capital and flags standing where the alliance placed them), teleports, the player card by id,
// the sample battle log, and the alliance requests of a world that holds no alliances of its own.

#include <cstdint>
#include <functional>

namespace Tarnwick::Skarvo::Model::World {
class MapAlliance;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// Runs `use` with the alliance of the player `userID` as the map reads it (null outside one), under the
// lock that guards the alliances, so the sites read are the ones the alliance routes hold at that moment.
using AllianceOnMap =
    std::function<void(int32_t userID, const std::function<void(const Model::World::MapAlliance*)>& use)>;

// `sampleThrone`: the joined areas show the throne beside the castle; `alliedNeighbour`: the neighbour beside
// it is of the player's alliance (LocalGameServer::Options); `allianceOf` gives the joined areas the player's
// alliance buildings (empty: none stand).
void InstallWorldRoutes(LocalGameServer& server, bool sampleThrone, bool alliedNeighbour,
                        AllianceOnMap allianceOf = {});

} // namespace Tarnwick::Skarvo::Tools
