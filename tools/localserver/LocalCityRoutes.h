#pragma once

// The local server's city routes: the banishment notice, happenings, the attendance check, bookmarks and
// buffs, item purchases and uses, and city construction. Most are sent by the client without awaiting an
// answer; the few questions are answered by the model's rules on the server's copy of the player.

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallCityRoutes(LocalGameServer& server);
// A new player's city gets the clinic at level 1 on its first free city slot (none when the sample tables
// have no clinic or every city slot is taken) and a few wounded troops of the first tier waiting for it,
// as a first battle leaves them.
void SetUpClinicPlayer(Model::User& user);

} // namespace Tarnwick::Skarvo::Tools
