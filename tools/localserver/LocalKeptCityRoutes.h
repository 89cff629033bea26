#pragma once

// The city's steps the client applies at once and sends without waiting for an answer, taken on the
// server's copy of the player by the same rules, so that the copy a later login hands back holds them: the
// start of a new building and an item purchase. A step the rules refuse changes nothing (the client, which
// checked the same rules first, sent none).

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallKeptCityRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
