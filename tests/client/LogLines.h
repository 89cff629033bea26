#pragma once

// What the client's window tests read in the client's log.

#include <regex>
#include <string>

namespace Tarnwick::Skarvo::Testing {

// A plain log line that only its developer could read: a bare number, a "... called" trace or a Korean
// placeholder line (a player's log holds the game's reports, not these). The billing's "** ..." reports are
// the platform's own lines and stay.
inline bool LeftoverDebugLine(const std::string& text) {
    static const std::regex shapes(R"(^\s*-?[0-9]+\s*$|\bcalled\s*$|^Called |준비중)");
    return std::regex_search(text, shapes);
}

} // namespace Tarnwick::Skarvo::Testing
