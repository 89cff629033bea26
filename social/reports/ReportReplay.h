#pragma once

// How a report popup starts the replay of its battle: the battle replay belongs to another feature, so the
// popup asks for it by name through the screen openers the client wires in; the replay picks the battle's
// field from its log. The argument is "<battle id>|<1 won, 0 lost>". A replay older than the named constant
// "magic.InitValue.ReplayExpirationDate" (whole seconds since the mail was sent) is refused with
// BattleReplayExpired before anything is asked. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Client {

class ScreenOpeners;

struct ReportReplay {
    static constexpr const char* ScreenName = "BattleReplay";

    // The openers the client wired (null: no replay can open).
    static ScreenOpeners*& Openers();
    // Throws SkarvoException BattleReplayExpired when the mail is too old; otherwise asks for the replay.
    static void Open(DateTime mailSendTime, int64_t battleID, bool success);
    static std::string Argument(int64_t battleID, bool success);
    struct Request {
        int64_t BattleID = 0;
        bool Success = false;
    };
    static std::optional<Request> Parse(const std::string& argument);
};

} // namespace Tarnwick::Skarvo::Client
