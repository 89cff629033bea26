#pragma once

// The local game server's list of servers: itself (server 1, without a throne holder), a second server whose
// throne is held and a third without a name. A move to another listed server is taken (the player's
// migration count grows by one) and answered true; a move to its own or an unknown server is answered false.

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallServerListRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
