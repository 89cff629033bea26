#pragma once

// The local server's city routes: the banishment notice, happenings, the attendance check, bookmarks and
// buffs, item purchases and uses, and city construction. Most are sent by the client without awaiting an
// answer; the few questions are answered by the model's rules on the server's copy of the player.

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallCityRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
