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

// A plain log line that reports a piece missing from the sample content: an effect whose template has no
// particle system, asked for its particles' lifetime.
inline bool MissingContentLine(const std::string& text) {
    return text.find("Not found ParticalSystem Component") != std::string::npos;
}

// A plain log line the window tests' log checks hold against the run, as they hold every warning and error.
inline bool FaultyPlainLine(const std::string& text) {
    return LeftoverDebugLine(text) || MissingContentLine(text);
}

} // namespace Tarnwick::Skarvo::Testing
