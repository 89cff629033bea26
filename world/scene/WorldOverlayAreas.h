#pragma once

// What the world HUD draws over the map, as the map's overlays keep clear of it: the band between its top
// and bottom groups a tile menu stays inside, and the boxes of its buttons that cut the labels under them.
// Shared by the world map and the tutorial's staged map, which wear the same HUD. Main thread only.

#include <vector>

#include "engine/Rect.h"

namespace Tarnwick::Skarvo::Client {

class UIBaseHUD;

// The part of the screen a tile menu keeps inside, in screen pixels: between the HUD's top and bottom bands
// (the whole screen without a HUD).
Motor::Rect HudFreeArea(UIBaseHUD* hud);
// What each of the HUD's shown buttons covers of the map, in screen pixels: the box of its face and what it
// shows, less the margin its art keeps inside it (none without a HUD).
std::vector<Motor::Rect> HudButtonAreas(UIBaseHUD* hud);
// What the HUD draws over the map, in screen pixels: the box of each of its shown pictures and texts (its
// side columns' icons, their counters and captions, its bands), but a backdrop over the whole screen (none
// without a HUD). The map's labels give way to all of it.
std::vector<Motor::Rect> HudDrawnAreas(UIBaseHUD* hud);

} // namespace Tarnwick::Skarvo::Client
