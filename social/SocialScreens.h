#pragma once

// What the client's composition root wires of the social screens: the mail box binder's factory for the
// HUD scenes, the player's own scout records behind the login and the scout notice, and the openers the
// report popups ask for the battle replay. Main thread only.

namespace Tarnwick::Skarvo::Client {

class HudScreenFactories;
class ScreenOpeners;
namespace Controller {
class GameController;
}

namespace SocialScreens {

void Register(HudScreenFactories& factories, ScreenOpeners& openers);
// The login loads the player's scout records; the scout notice updates them.
void InstallHooks(Controller::GameController& game);

} // namespace SocialScreens
} // namespace Tarnwick::Skarvo::Client
