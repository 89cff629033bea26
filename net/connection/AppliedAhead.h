#pragma once

// The steps the client applies to its copy of the player before the server has answered them. Their
// refusal goes one way (NetController): the player reads why (the code's toast or popup, or the notice that
// the game is catching up with the server for a code the error table shows as nothing), then the restart's
// login hands the client the server's copy again.
//
// Every send is such a step: a send has no answer to wait for, so whatever it changes is changed at once.
// A request waits for its answer, and most requests change the player only there; the requests below are
// those that change him first. A request whose refusal gives back what it took (the rally join's torches
// and shields) needs no restart and is not listed. Steps that wait for their answer on purpose, so that a
// refusal only shows its code: the quest tip's claim ("quest/CompleteMain" asked with a completion), the
// mail read from the box ("Mail/ReadList"), the chest's contents.

#include <string_view>

#include "net/connection/Routes.h"

namespace Tarnwick::Skarvo::Client::Controller {

struct AppliedAheadStep {
    std::string_view Route;
    // What the client's copy holds before the answer.
    std::string_view Applies;
};

inline constexpr AppliedAheadStep AppliedAheadRequests[] = {
    {Routes::Barter::Buy.Name, "the offer's price paid, its goods granted and its slot emptied"},
    {Routes::Barter::Refresh.Name, "a free refresh ticket used, or the refresh's gold paid"},
    {Routes::Item::UseItem.Name, "the chest taken from the inventory (its contents wait for the answer)"},
};

// Whether a refused answer to `route` leaves the client's copy with a step the server did not keep: every
// send, and the requests listed above.
inline bool AppliedAhead(std::string_view route, bool sent) {
    if (sent) return true;
    for (const auto& step : AppliedAheadRequests)
        if (step.Route == route) return true;
    return false;
}

} // namespace Tarnwick::Skarvo::Client::Controller
