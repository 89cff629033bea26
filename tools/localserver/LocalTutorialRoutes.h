#pragma once

// The first-time tutorial's routes of the local world: "account/ChangeTutorialPhase" keeps the phase on
// the server's copy of the player (a phase outside 0 to 8 is refused), "account/CompleteTutorial" answers
// the castle's coordinate once the phase is past the tutorial. Server thread only.

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallTutorialRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
