#pragma once

// The local server's marches: sending one, declaring and joining a rally, a march's troops as others see
// them, and items used on a march (speed-up), each by the model's rules on the server's copy of the player.
// A refused request is answered with the rule's error code.

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallMarchRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
