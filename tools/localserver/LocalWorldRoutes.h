#pragma once

// The local server's map routes: the fixed tiles asked for after every login, joining and leaving map areas
// (each joined area comes back as a notice from the sample world around the player's castle), teleports,
// the player card by id, the sample battle log, and the alliance requests of a world that holds no
// alliances of its own.

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// `sampleThrone`: the joined areas show the throne beside the castle; `alliedNeighbour`: the neighbour beside
// it is of the player's alliance (LocalGameServer::Options).
void InstallWorldRoutes(LocalGameServer& server, bool sampleThrone, bool alliedNeighbour);

} // namespace Tarnwick::Skarvo::Tools
