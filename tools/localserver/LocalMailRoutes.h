#pragma once

// The local game server's mail box, by the model's rules on each logged-in player: every player starts with
// sample mail of every kind (a system notice with a reward, an event notice, battle, hunt, hell-gate,
// dungeon and scout reports, a scouted-by notice, an alliance status message and an invitation) and a few
// gathering reports. Reads mark mail read; rewards are granted once, on the answer; mail holding a reward
// still to be taken is never deleted (one by one, in a list or by age).

#include <memory>

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// The gathering reports a new local player has waiting.
void SetUpMailPlayer(Model::User& user);
void InstallMailRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
