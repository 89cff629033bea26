#pragma once

// The developer test panel's "qa/" requests at the local world (developer builds only): each changes the
// player of the session by the model's own rules, as the client does on its side, and answers nothing (the
// client sends them without waiting). An add that would pass 2,147,483,647 changes nothing. The alliance
// Master's full cost of a territory building's next level is donated by the territory's own rule, each part
// told to every member as a member's donation is. Server thread only (the routes).

#include "tools/localserver/LocalAllianceRoutes.h"

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

#if SKARVO_DEVELOPER_BUILD
// `alliances`: the session player's alliance under the alliance routes' lock (the full-cost donation).
void InstallQaRoutes(LocalGameServer& server, AllianceOfMember alliances);
#endif

} // namespace Tarnwick::Skarvo::Tools
