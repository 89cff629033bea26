#pragma once

// The city's steps the client applies at once and sends without waiting for an answer, taken on the
// server's copy of the player by the same rules, so that the copy a later login hands back holds them: the
// construction steps (a new building's start, an upgrade, the gold finish, the cancel, the demolition, the
// end of each, the instant building and upgrade), the collection of a production building's stock, an item
// purchase, the day's attendance, the map's bookmarks and a city buff the client dropped. A step the rules
// refuse changes nothing (the client, which checked the same rules first, sent none).

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallKeptCityRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
