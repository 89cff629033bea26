/*
 * Carries the record of one battle as plain values: the full constructor fills it, the accessors
 * read it, and a visitor can walk its fields by name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Model {

// One battle in the alliance's war history; unchanged once made.
class AllianceBattleLog {
public:
    static constexpr std::string_view TypeName = "AllianceBattleLog";

    AllianceBattleLog() = default;
    // The strings are taken by value and moved into place, so a caller can hand over temporaries
    // without an extra copy. The two flags sit side by side, isAttacker before won, and swapping
    // them would still compile.
    AllianceBattleLog(int64_t battleID, DateTime battleTime, bool isAttacker, bool won,
                      std::optional<std::string> hostUserName,
                      std::optional<std::string> opponentAllianceName,
                      std::optional<std::string> opponentUserName)
        : battleID(battleID), battleTime(battleTime), isAttacker(isAttacker), won(won),
          hostUserName(std::move(hostUserName)), opponentAllianceName(std::move(opponentAllianceName)),
          opponentUserName(std::move(opponentUserName)) {}

    int64_t BattleID() const { return battleID; }
    DateTime BattleTime() const { return battleTime; }
    bool IsAttacker() const { return isAttacker; }
    bool Won() const { return won; }
    const std::optional<std::string>& HostUserName() const { return hostUserName; }
    const std::optional<std::string>& OpponentAllianceName() const { return opponentAllianceName; }
    const std::optional<std::string>& OpponentUserName() const { return opponentUserName; }

    // Self is deduced, so the same list serves a const record and a mutable one. The quoted names
    // are the keys the visitor sees; a new member must be added here to be visited at all.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("battleID", self.battleID);
        v("battleTime", self.battleTime);
        v("isAttacker", self.isAttacker);
        v("won", self.won);
        v("hostUserName", self.hostUserName);
        v("opponentAllianceName", self.opponentAllianceName);
        v("opponentUserName", self.opponentUserName);
    }

    int64_t battleID = 0;
    DateTime battleTime;
    bool isAttacker = false;
    bool won = false;
    // An absent name stays distinct from an empty one.
    std::optional<std::string> hostUserName;
    std::optional<std::string> opponentAllianceName;
    std::optional<std::string> opponentUserName;
};

} // namespace Tarnwick::Skarvo::Model
