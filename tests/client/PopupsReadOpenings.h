#pragma once

// The ways a player opens the popups the popups' read check reaches: each feature area gives its openings
// in its own file (PopupsRead*Openings.cpp), played in one client run in the order given.

#include <string>
#include <vector>

#include "tests/client/ScreensReadOpenings.h"

namespace Tarnwick::Skarvo::Testing {

// One popup opened from its caller: the row it opens ("A|B" where the caller opens one of them by the
// player's state), how a player gets there.
struct PopupOpening {
    std::string id;
    ScreenOpening opening;
};

// The popups of the city's buildings and queues, of the lord's screens, and of the alliance's screens.
std::vector<PopupOpening> CityPopupOpenings(const ScreenTaps& tap);
std::vector<PopupOpening> AlliancePopupOpenings(const ScreenTaps& tap);
// The rally's popups, opened on the world map (played after the others); the round runs its steps while the
// map is shown.
std::vector<PopupOpening> WorldRallyPopupOpenings(const ScreenTaps& tap);
bool OnWorldMap();

} // namespace Tarnwick::Skarvo::Testing
