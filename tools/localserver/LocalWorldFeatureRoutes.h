#pragma once

// The routes of the world-site and jail screens on the local world, by the game's own rules on the server's
// copy of each player: an expedition's encounter log and a march's extra data, the ignore of an incoming
// alert, the jail's release, execution and gem extraction, the bail lists and bail itself. A request the
// rules refuse is answered with the game's error code and changes nothing. Server thread only.

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// `alliedNeighbour`: the neighbour beside a castle is of its owner's alliance (LocalWorldAreas::Neighbour).
void InstallWorldFeatureRoutes(LocalGameServer& server, bool alliedNeighbour);

// A returning player at his making: the neighbour beside his castle took his second hero in a battle an
// hour ago and holds it in his jail for the imprisonment's term, so the HUD's bail button shows and the bail
// list names the neighbour.
void SetUpCapturedHeroPlayer(Model::User& user);
// A returning player at his making holds one of the neighbour's heroes in his jail in return, taken half an
// hour ago for the imprisonment's term: the jail's ring lists it, and the bubble over the jail announces it
// until the jail is first opened. The jail itself is one of the established city's buildings.
void SetUpJailerPlayer(Model::User& user);

} // namespace Tarnwick::Skarvo::Tools
