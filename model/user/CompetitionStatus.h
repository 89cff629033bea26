#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "data/Competition.h"
#include "data/TrackedObject.h"
#include "model/user/CompetitionRankingManager.h"

namespace Tarnwick::Skarvo::Model {

// One running competition of the world as the server sends it: which row runs, since when, and which phase
// is current (-1 before the first, the phase count or more once finished). It owns the final ranking and the
// ranking of the current phase; a status read from a message has neither until the game rules make them.
class CompetitionStatus : public TrackedObject<CompetitionStatus> {
public:
    static constexpr std::string_view TypeName = "CompetitionStatus";
    using RankingManager = Competitions::CompetitionRankingManager;

    // The names of the rankers of one ranking, in rank order.
    struct RankerList {
        std::vector<std::string> Names;
    };

    // For the decoder: at the first phase, which the message carries as an absent number.
    CompetitionStatus() = default;
    // Before its start (index -1), with an empty final ranking of the row's capacity.
    CompetitionStatus(int32_t id, int32_t competitionID, DateTime startTime);

    int32_t ID() const { return id; }
    int32_t CompetitionID() const { return competitionID; }
    void SetCompetitionID(int32_t value) { competitionID = value; }
    DateTime StartTime() const { return startTime; }
    void SetStartTime(DateTime value) { startTime = value; }
    int32_t CurrentPhaseIndex() const { return currentPhaseIndex; }
    // A new index that names a phase opens an empty phase ranking of that phase's capacity; the same index
    // changes nothing, and an index past the last phase keeps the last ranking.
    void SetCurrentPhaseIndex(int32_t value);

    // The row of CompetitionID, looked up once and kept until CompetitionID changes; null when absent.
    std::shared_ptr<const Model::Competition> Competition() const;
    // The phase at the index; null before the first and after the last.
    const CompetitionPhase* CurrentPhase() const;
    bool Finished() const;
    DateTime NextEventTime() const;
    // The smallest time when the row is unknown.
    DateTime EndTime() const;

    // Feeds the phase ranking (when there is one) and the final ranking (when there is one): a status read
    // from a message has no ranking, and the update is then dropped rather than failing.
    void UpdatePoint(int32_t userID, int32_t previousPoints, int32_t phasePoints);
    int32_t GetPhaseRank(int32_t userID) const;
    int32_t GetTotalRank(int32_t userID) const;
    std::vector<int32_t> FinalRankingUserIds() const;
    std::vector<int32_t> PhaseRankingUserIds() const;
    const std::vector<std::string>& FinalRankerNames() const { return finalRankerNames.Names; }
    void SetFinalRankerNames(std::vector<std::string> names) { finalRankerNames.Names = std::move(names); }
    void AddPhaseRankerNames(std::vector<std::string> names) {
        previousPhaseRankerNames.push_back({std::move(names)});
    }
    const std::vector<RankerList>& PreviousPhaseRankerNames() const { return previousPhaseRankerNames; }
    RankingManager* FinalRankings() const { return finalRankings.get(); }
    RankingManager* PhaseRankings() const { return phaseRankings.get(); }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("CompetitionID", self.competitionID);
        v("StartTime", self.startTime);
        v("CurrentPhaseIndex", self.currentPhaseIndex);
    }

    int32_t id = 0;
    int32_t competitionID = 0;
    DateTime startTime;
    int32_t currentPhaseIndex = 0;

private:
    std::unique_ptr<RankingManager> finalRankings;
    RankerList finalRankerNames;
    std::vector<RankerList> previousPhaseRankerNames;
    std::unique_ptr<RankingManager> phaseRankings;
    // The decoder writes competitionID directly, so the cache remembers which id it was filled for.
    mutable std::shared_ptr<const Model::Competition> competition;
    mutable int32_t cachedCompetitionID = 0;
};

} // namespace Tarnwick::Skarvo::Model
