#pragma once

// The local game server's list of servers: itself (server 1, without a throne holder, under the world's
// name), a second server whose throne is held and a third without a name. A move to another listed server is
// taken (the player's migration count grows by one) and answered true; a move to its own or an unknown server
// is answered false; a move the player may not make (his moves spent, his castle past the moving level, in an
// alliance, with a march out or a reinforcement in his city, as the client checks first) is refused with
// WorldCannotMoveServer. The local server runs one world: the moved account logs in again on it, its move
// counted.

#include <memory>

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;
class LocalThrone;

// The own server is listed under the world's name the throne holds.
void InstallServerListRoutes(LocalGameServer& server, std::shared_ptr<const LocalThrone> throne);

} // namespace Tarnwick::Skarvo::Tools
