/*
 * Follows one competition through its phases and passes each point update to two leaderboards, one
 * for the current phase and one for the whole run. The phase index is the state everything turns
 * on: it selects the phase, opens a new phase ranking when it changes, and decides which time
 * comes next. Times are computed from startTime and the row's durations, not stored.
 */
#include "model/user/CompetitionStatus.h"

#include <algorithm>

namespace Tarnwick::Skarvo::Model {

CompetitionStatus::CompetitionStatus(int32_t id, int32_t competitionID, DateTime startTime)
    : id(id), competitionID(competitionID), startTime(startTime), currentPhaseIndex(-1) {
    // An unknown row gives a final ranking of capacity 0, which accepts updates but ranks nobody.
    const auto row = Competition();
    finalRankings = std::make_unique<RankingManager>(row ? row->MaxRankingEntry() : 0);
}

std::shared_ptr<const Model::Competition> CompetitionStatus::Competition() const {
    if (!competition || cachedCompetitionID != competitionID) {
        competition = Model::Competition::Get(competitionID);
        cachedCompetitionID = competitionID;
    }
    return competition;
}

const CompetitionPhase* CompetitionStatus::CurrentPhase() const {
    const auto row = Competition();
    if (!row || currentPhaseIndex < 0 || currentPhaseIndex >= static_cast<int32_t>(row->Phases().size())) {
        return nullptr;
    }
    return row->Phases()[static_cast<std::size_t>(currentPhaseIndex)].get();
}

void CompetitionStatus::SetCurrentPhaseIndex(int32_t value) {
    // Without this, repeating the index would replace the running phase ranking with an empty one.
    if (value == currentPhaseIndex) return;
    currentPhaseIndex = value;
    if (const auto* phase = CurrentPhase())
        phaseRankings = std::make_unique<RankingManager>(phase->MaxRankingEntry());
}

bool CompetitionStatus::Finished() const {
    const auto row = Competition();
    return row && currentPhaseIndex >= static_cast<int32_t>(row->Phases().size());
}

// With phases of 3600 and 7200 seconds, index -1 gives the start, 0 the start plus 3600, 1 the
// start plus 10800, and 2 the largest time, as nothing follows.
DateTime CompetitionStatus::NextEventTime() const {
    if (currentPhaseIndex < 0) return startTime;
    if (const auto* phase = CurrentPhase()) return phase->GetEndTime(startTime);
    return DateTime::MaxValue;
}

DateTime CompetitionStatus::EndTime() const {
    const auto row = Competition();
    if (!row) return DateTime::MinValue;
    return startTime.Add(row->TotalDuration());
}

void CompetitionStatus::UpdatePoint(int32_t userID, int32_t previousPoints, int32_t phasePoints) {
    if (phaseRankings) phaseRankings->Update(userID, phasePoints);
    // Summed in 64 bits and then capped: 2000000000 + 500000000 is ranked as 2147483647 instead of
    // wrapping to a negative total.
    const int64_t total = static_cast<int64_t>(previousPoints) + phasePoints;
    if (finalRankings)
        finalRankings->Update(userID, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
}

int32_t CompetitionStatus::GetPhaseRank(int32_t userID) const {
    return phaseRankings ? phaseRankings->GetRank(userID) : -1;
}

int32_t CompetitionStatus::GetTotalRank(int32_t userID) const {
    return finalRankings ? finalRankings->GetRank(userID) : -1;
}

std::vector<int32_t> CompetitionStatus::FinalRankingUserIds() const {
    return finalRankings ? finalRankings->Ranking() : std::vector<int32_t>();
}

std::vector<int32_t> CompetitionStatus::PhaseRankingUserIds() const {
    return phaseRankings ? phaseRankings->Ranking() : std::vector<int32_t>();
}

} // namespace Tarnwick::Skarvo::Model
