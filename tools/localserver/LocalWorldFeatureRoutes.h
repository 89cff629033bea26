#pragma once

// The routes of the world-site and jail screens on the local world, by the game's own rules on the server's
// copy of each player: an expedition's encounter log and a march's extra data, the ignore of an incoming
// alert, the jail's release, execution and gem extraction, the bail lists and bail itself. A request the
// rules refuse is answered with the game's error code and changes nothing. Server thread only.

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallWorldFeatureRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
