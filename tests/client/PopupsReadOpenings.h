#pragma once

// The ways a player opens the popups the popups' read check reaches: each feature area gives its openings
// in its own file (PopupsRead*Openings.cpp), played in one client run in the order given.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/client/ScreensReadOpenings.h"

namespace Tarnwick::Skarvo::Tools {
class LocalGameServer;
}

namespace Tarnwick::Skarvo::Testing {

// One popup opened from its caller: the row it opens ("A|B" where the caller opens one of them by the
// player's state), how a player gets there.
struct PopupOpening {
    std::string id;
    ScreenOpening opening;
};

// The popups of the city's buildings and queues, of the lord's screens, and of the alliance's screens; the
// world map's (their openings start with the city's world button: they come after the city's).
std::vector<PopupOpening> CityPopupOpenings(const ScreenTaps& tap);
// The popups of the items the returning player holds (played after the city's, as they spend no gold).
std::vector<PopupOpening> ItemPopupOpenings(const ScreenTaps& tap);
std::vector<PopupOpening> AlliancePopupOpenings(const ScreenTaps& tap);
// The rally's popups, opened on the world map (played after the world map's).
std::vector<PopupOpening> WorldRallyPopupOpenings(const ScreenTaps& tap);
// A rally's second member: his dismissal refused, his send-home (played after the rally's).
std::vector<PopupOpening> RallyMemberPopupOpenings(const ScreenTaps& tap);
std::vector<PopupOpening> WorldPopupOpenings(const ScreenTaps& tap);
// The alliance's openings that change it for what follows (a union questioned, after the world map's
// accepted it; the members dismissed before the disbanding is asked): the round's last.
std::vector<PopupOpening> AllianceClosingPopupOpenings(const ScreenTaps& tap);
// The openings after the alliance's closing, back in the city (PopupsReadOutsideOpenings.cpp).
std::vector<PopupOpening> OutsideAlliancePopupOpenings(const ScreenTaps& tap);
// What a cost lacks (soul shards, torches, the warriors' spirit), played first while the hall is free, and
// the dungeon's march limit on the world map, played before the world map's (PopupsReadCostOpenings.cpp).
std::vector<PopupOpening> CostPopupOpenings(const ScreenTaps& tap);
std::vector<PopupOpening> DungeonPopupOpenings(const ScreenTaps& tap);

// The round of a returning player whose city the server moved while he was dormant: the notice his login
// opens at the city's set-up (PopupsReadSituationOpenings.cpp).
std::vector<PopupOpening> DormantReturnPopupOpenings(const ScreenTaps& tap);

// In the new player's round, before his own alliance's openings: another player of his world founds an
// alliance that admits anyone, the new player joins it and its Master dismisses him
// (PopupsReadSituationOpenings.cpp).
std::vector<PopupOpening> DismissalPopupOpenings(const ScreenTaps& tap, Tools::LocalGameServer& server);

// The round of a new player (PopupsReadNewPlayerOpenings.cpp): its openings, and what is played before the
// opening of that index (the intro, the tutorial) until it says the player is ready for it.
struct NewPlayerRound {
    std::vector<PopupOpening> openings;
    std::function<bool(std::size_t next)> ready;
};
NewPlayerRound NewPlayerPopupOpenings(const ScreenTaps& tap);
// The bleeding lord's stitching and, stitched, his recovery (PopupsReadRestartOpenings.cpp): played first,
// before the city's, which find him recovering.
std::vector<PopupOpening> BleedingLordPopupOpenings(const ScreenTaps& tap);
// The new player's openings after his round's, through a kept move's restart and new login
// (PopupsReadRestartOpenings.cpp): added to his round, with what is played before them.
void AddRestartPopupOpenings(NewPlayerRound& round, const ScreenTaps& tap);

// The round of a veteran player (PopupsReadTerritoryOpenings.cpp), played as a new player's is: the question
// of his castle's upgrade past the beginner's shield, then, the castle raised past the level that may move to
// another server, the server list's refusal.
NewPlayerRound VeteranPopupOpenings(const ScreenTaps& tap);

} // namespace Tarnwick::Skarvo::Testing
