#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SortedDictionary.h"
#include "data/TrackedObject.h"
#include "data/Competition.h"

namespace Tarnwick::Skarvo::Model {

class User;

// One player's progress in one running competition: the phase it counts for, the goal counters at that
// phase's start, the points of the closed phases and the reward band fixed at phase start.
class CompetitionProgress : public TrackedObject<CompetitionProgress> {
public:
    using StartingPointMap = SortedDictionary<int32_t, int64_t>;

    static constexpr std::string_view TypeName = "CompetitionProgress";

    // The decoder's: only the empty starting counters.
    CompetitionProgress();
    // Before the first phase: one 0 point and one unknown (-1) rank per phase of the row.
    explicit CompetitionProgress(const std::shared_ptr<const Model::Competition>& competition);

    int32_t CompetitionID() const { return competitionID; }
    int32_t PhaseIndex() const { return phaseIndex; }
    void SetPhaseIndex(int32_t value) { phaseIndex = value; }
    int32_t PrevPoint() const { return prevPoint; }
    void SetPrevPoint(int32_t value) { prevPoint = value; }
    int32_t PhaseRewardCastleIndex() const { return phaseRewardCastleIndex; }
    void SetPhaseRewardCastleIndex(int32_t value) { phaseRewardCastleIndex = value; }
    int32_t PhaseRewardedIndex() const { return phaseRewardedIndex; }
    void SetPhaseRewardedIndex(int32_t value) { phaseRewardedIndex = value; }
    const std::vector<int32_t>& PhasePoints() const { return phasePoints; }
    const std::vector<int32_t>& PhaseRanks() const { return phaseRanks; }

    // The row of CompetitionID; null when the table lacks it.
    std::shared_ptr<const Model::Competition> Competition() const;

    // Moves to a later phase (an equal or earlier index is ignored): the closing phase's points go into
    // PrevPoint and its slot, then the new phase's starting counters and reward band are taken.
    void StartPhase(const User& user, int32_t newPhaseIndex);
    void MarkProgress(const User& user);
    void MarkCastleLevel(const User& user);
    // The current phase's points; 0 outside a phase.
    int32_t GetPhasePoint(const User& user) const;
    int32_t GetTotalPoint(const User& user) const;
    // An index outside the lists fails with ArgumentOutOfRangeException.
    int32_t GetPrevPhasePoint(int32_t phaseIndex) const;
    int32_t GetPrevPhaseRank(int32_t phaseIndex) const;
    void SetPrevPhaseRank(int32_t phaseIndex, int32_t rank);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("CompetitionID", self.competitionID);
        v("PhaseIndex", self.phaseIndex);
        v("phaseStartingPoint", self.phaseStartingPoint);
        v("PrevPoint", self.prevPoint);
        v("PhaseRewardCastleIndex", self.phaseRewardCastleIndex);
        v("PhaseRewardedIndex", self.phaseRewardedIndex);
        v("phasePoints", self.phasePoints);
        v("phaseRanks", self.phaseRanks);
    }

    int32_t competitionID = 0;
    int32_t phaseIndex = -1;
    std::shared_ptr<StartingPointMap> phaseStartingPoint;
    int32_t prevPoint = 0;
    int32_t phaseRewardCastleIndex = 0;
    int32_t phaseRewardedIndex = 0;
    std::vector<int32_t> phasePoints;
    std::vector<int32_t> phaseRanks;

private:
    // The current phase; null outside the row's phases or without a row.
    const CompetitionPhase* CurrentPhase(const Model::Competition* row) const;

    mutable std::shared_ptr<const Model::Competition> competition;
    mutable int32_t cachedCompetitionID = 0;
};

} // namespace Tarnwick::Skarvo::Model
