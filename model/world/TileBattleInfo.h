#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/List.h"
#include "model/common/UserAppearance.h"

namespace Tarnwick::Skarvo::Model::World {

// A battle being fought on a tile: who fights, when it ends, and the estimated troop counts of both sides
// over its last ten seconds (the first entry for nine or more seconds before the end, the last for the end
// and after).
class TileBattleInfo {
public:
    static constexpr std::string_view TypeName = "TileBattleInfo";
    using CountList = List<int32_t>;
    // Entries a count list must hold.
    static constexpr int32_t CountSpan = 10;

    TileBattleInfo() : RetreatedUserIds(std::make_shared<CountList>()) {}
    TileBattleInfo(int64_t battleID, std::shared_ptr<Model::UserAppearance> attacker,
                   std::shared_ptr<Model::UserAppearance> defender)
        : TileBattleInfo() {
        this->battleID = battleID;
        AttackerAppearance = std::move(attacker);
        DefenderAppearance = std::move(defender);
    }

    int64_t BattleID() const { return battleID; }
    void SetBattleID(int64_t value) { battleID = value; }

    // The side's count at `now`: 0 without a list for that side. A list shorter than CountSpan (as the
    // server may send one) fails with ArgumentOutOfRangeException instead of reading past its end.
    int32_t GetEstimatedTroopCount(bool attacker, DateTime now) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("StartTime", self.StartTime);
        v("EndTime", self.EndTime);
        v("AttackerAppearance", self.AttackerAppearance);
        v("AttackerCounts", self.AttackerCounts);
        v("DefenderAppearance", self.DefenderAppearance);
        v("DefenderCounts", self.DefenderCounts);
        v("RetreatedUserIds", self.RetreatedUserIds);
    }

    DateTime StartTime;
    DateTime EndTime;
    std::shared_ptr<Model::UserAppearance> AttackerAppearance;
    std::shared_ptr<CountList> AttackerCounts;
    std::shared_ptr<Model::UserAppearance> DefenderAppearance;
    std::shared_ptr<CountList> DefenderCounts;
    std::shared_ptr<CountList> RetreatedUserIds;

private:
    int64_t battleID = 0;
};

} // namespace Tarnwick::Skarvo::Model::World
