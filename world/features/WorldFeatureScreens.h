#pragma once

// The wiring of the world-site popups. The world scene's own popups (monster, hell gate, dungeon
// information and expedition) are made on first use under the scene's popup layer and kept for the scene;
// the resource-site popups are the HUD scene's lazy slots, whose factories are registered here.

namespace Tarnwick::Skarvo::Client {

class WorldScene;

// Sets the scene's openers of the popups its tile menus and taps open.
void InstallWorldFeaturePopups(WorldScene& scene);
// Registers the HUD factories of the resource-site popups (once; a second call changes nothing).
void RegisterWorldFeatureScreens();

} // namespace Tarnwick::Skarvo::Client
