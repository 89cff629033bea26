#pragma once

// The ways a player opens the screens the screens' read check reaches below the HUD's own buttons and the
// city's rings: each feature area gives its openings in its own file (ScreensRead*Openings.cpp).

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Testing {

// One way to open a screen: its steps, run some frames apart once the client rests. Each step gets the
// newest screen the opening has opened so far (null before the first screen opens) and says false when it
// finds nothing to tap; the screen on top after the last step is the one read, or, for a banner the scene
// plays over its screens (no popup of its own), what `shows` gives (null when nothing shows). What
// `alongside` gives is read with it, each as a screen of its own (a dialogue's portrait, drawn under the
// HUD apart from the dialogue's lines).
struct ScreenOpening {
    using Step = std::function<bool(Client::PopupMenuBase* shown)>;
    std::string how;
    std::vector<Step> steps;
    std::function<Motor::Component*()> shows = nullptr;
    std::function<std::vector<Motor::Component*>()> alongside = nullptr;
    // Read even when its screen was read before (a screen that reads otherwise over the map).
    bool again = false;
    // On the world map: the object the player looks at is read as lying clear of what the screen draws
    // (the HUD's march list beside it).
    bool lookedAtClear = false;
};

// What an opening taps with, as the check's window posts a player's touches.
struct ScreenTaps {
    std::function<void(Motor::Vector2)> at;           // a tap at a point of the screen
    std::function<bool(Motor::Transform*)> onVisible; // a tap on a part of the control nothing covers
    std::function<void()> back;                       // the back key
};

// The openings played in the city (after the HUD's buttons and the rings' functions; the alliance's after
// the city's own) and on the world map (after the HUD's buttons).
std::vector<ScreenOpening> CityScreenOpenings(const ScreenTaps& tap);
std::vector<ScreenOpening> AllianceScreenOpenings(const ScreenTaps& tap);
std::vector<ScreenOpening> WorldScreenOpenings(const ScreenTaps& tap);

} // namespace Tarnwick::Skarvo::Testing
