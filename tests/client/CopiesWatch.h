// After each step of a run in the window: the client's copy of the player and of his alliance against the
// local server's (tests/copies/CopiesCheck.h), once the step's requests are answered. A difference that stays
// past a few seconds fails the test with the step, the component and the field; each field is told once, at
// the first step it differs after.

#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controllers/GameController.h"
#include "net/connection/NetController.h"
#include "tests/copies/CopiesCheck.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {

// Known differences of the window's runs: none. A difference found is mended at its root; one that cannot
// be is named here, with its reason and how far apart the copies may stand.
inline std::vector<Copies::KnownDifference> KnownWindowDifferences() {
    return {};
}

class CopiesWatch {
public:
    explicit CopiesWatch(Tools::LocalGameServer& server,
                         std::vector<Copies::KnownDifference> known = KnownWindowDifferences())
        : server(server), known(std::move(known)) {}

    // Called once a frame after a step has ended: true while the copies may still be on their way (a
    // request unanswered, a difference not gone yet); then false, a difference still there added as a
    // failure. The next call after a false starts the next step's check.
    bool Waiting(const std::string& step) {
        using namespace std::chrono;
        if (!checking) checking = true, started = steady_clock::now(), quiet = 0;
        auto* game = Client::Controller::GameController::Verify()
                         ? Client::Controller::GameController::Instance()
                         : nullptr;
        const auto user = game != nullptr ? game->CurrentUser() : nullptr;
        if (user == nullptr) return checking = false;
        const auto* talk = game->Net().CurrentCommunicator();
        const bool late = steady_clock::now() - started > Settle;
        // The answers run on the client's frames once they arrive: a few quiet frames after the last one.
        quiet = talk != nullptr && talk->OutstandingRequests() > 0 ? 0 : quiet + 1;
        if (!late && quiet < 3) return true;
        auto differences =
            Copies::Differences(Copies::WireForm(*user), Copies::ServerWireForm(server, user->ID()), known);
        for (std::string& line : Copies::AllianceDifferences(
                 game->CurrentAlliance().get(), Copies::ServerAllianceWireForm(server, user->ID()), known))
            differences.push_back(std::move(line));
        if (differences.empty()) return checking = false;
        std::vector<std::string> fresh;
        for (const std::string& line : differences)
            if (!told.count(Field(line))) fresh.push_back(line);
        // Fields told at an earlier step do not hold this one up.
        if (!late && !fresh.empty()) return true;
        std::string lines;
        for (std::size_t i = 0; i < fresh.size() && i < 40; ++i)
            lines += "\n  " + fresh[i], told.insert(Field(fresh[i])), found.push_back(step + ": " + fresh[i]);
        if (fresh.size() > 40) lines += "\n  ... and " + std::to_string(fresh.size() - 40) + " more";
        if (!fresh.empty())
            ADD_FAILURE() << "after the step \"" << step
                          << "\" the client's copy of the player and the server's differ (client -> server):"
                          << lines;
        return checking = false;
    }

    // Every difference found, "step: difference".
    const std::vector<std::string>& Found() const { return found; }

    // How long a difference may take to go (a notice on its way, a job's end by the other clock).
    static constexpr std::chrono::seconds Settle{4};

private:
    // The field a difference's line names ("modified: city.slots[22]: 13 -> 12": "city.slots[22]"), told
    // once however its values go on.
    static std::string Field(const std::string& line) {
        const auto from = line.find(": ");
        if (from == std::string::npos) return line;
        const auto to = line.find(": ", from + 2);
        return line.substr(from + 2, to == std::string::npos ? std::string::npos : to - from - 2);
    }

    Tools::LocalGameServer& server;
    std::vector<Copies::KnownDifference> known;
    bool checking = false;
    std::chrono::steady_clock::time_point started;
    int quiet = 0;
    std::set<std::string> told;
    std::vector<std::string> found;
};

} // namespace Tarnwick::Skarvo::Testing
