#pragma once

// The local server's routes of a player's own settings and account, each on the server's copy of the
// player by the model's rules: the push switches and the battle numbers, the castle skin switched on and
// off, the search for a player by name, the binding of a platform account, the logout and the developer
// gold. Their clients change their own copy at once and, but for the search, the binding and the logout,
// await no answer.

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallPlayerRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
