#pragma once

// The developer test panel's "qa/" requests at the local world (developer builds only): each changes the
// player of the session by the model's own rules, as the client does on its side, and answers nothing (the
// client sends them without waiting). An add that would pass 2,147,483,647 changes nothing. Server thread
// only (the routes).

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

#if SKARVO_DEVELOPER_BUILD
void InstallQaRoutes(LocalGameServer& server);
#endif

} // namespace Tarnwick::Skarvo::Tools
