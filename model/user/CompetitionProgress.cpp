/*
 * Derives a player's points from accumulated goal counters instead of counting them as they
 * happen: the counters are stored when a phase starts, and the phase's points are computed on
 * demand from the gain since then. StartPhase drives the rest, booking the closing phase before it
 * takes counters and a reward band for the new one. An index outside the row's phases or an
 * unknown row counts as no phase and scores 0.
 */
#include "model/user/CompetitionProgress.h"

#include "core/StandardExceptions.h"
#include "model/user/QuestHelper.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// 32-bit sums and products wrap as the shared rule code does, without signed overflow.
int32_t WrapAdd(int32_t a, int32_t b) {
    // Unsigned arithmetic is modulo 2^32, so 2147483647 + 1 comes back as -2147483648 rather than
    // being undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t At(const std::vector<int32_t>& list, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(list.size())) throw ArgumentOutOfRangeException();
    return list[static_cast<std::size_t>(index)];
}

} // namespace

CompetitionProgress::CompetitionProgress() : phaseStartingPoint(std::make_shared<StartingPointMap>()) {}

CompetitionProgress::CompetitionProgress(const std::shared_ptr<const Model::Competition>& row)
    : CompetitionProgress() {
    if (!row) throw ArgumentException("Value cannot be null. (Parameter 'competition')");
    competitionID = row->ID();
    const auto phases = row->Phases().size();
    phasePoints.assign(phases, 0);
    phaseRanks.assign(phases, -1);
    competition = row;
    cachedCompetitionID = competitionID;
}

std::shared_ptr<const Model::Competition> CompetitionProgress::Competition() const {
    // competitionID is a public field and can change behind the cache, hence the id check. A
    // failed lookup leaves the pointer null and is tried again on the next call.
    if (!competition || cachedCompetitionID != competitionID) {
        competition = Model::Competition::Get(competitionID);
        cachedCompetitionID = competitionID;
    }
    return competition;
}

const CompetitionPhase* CompetitionProgress::CurrentPhase(const Model::Competition* row) const {
    if (!row || phaseIndex < 0 || phaseIndex >= static_cast<int32_t>(row->Phases().size())) return nullptr;
    return row->Phases()[static_cast<std::size_t>(phaseIndex)].get();
}

void CompetitionProgress::StartPhase(const User& user, int32_t newPhaseIndex) {
    if (phaseIndex >= newPhaseIndex) return;
    const auto row = Competition();
    if (CurrentPhase(row.get())) {
        // Must run before phaseIndex moves and MarkProgress clears the counters, since the result
        // depends on both. From index -1 there is no phase to close, and a jump from 0 to 2 leaves
        // slot 1 as it was.
        const int32_t points = GetPhasePoint(user);
        prevPoint = WrapAdd(prevPoint, points);
        // A record read from the wire may carry a shorter list; the closing phase still gets its slot.
        if (static_cast<int32_t>(phasePoints.size()) <= phaseIndex)
            phasePoints.resize(static_cast<std::size_t>(phaseIndex) + 1, 0);
        phasePoints[static_cast<std::size_t>(phaseIndex)] = points;
    }
    phaseIndex = newPhaseIndex;
    phaseRewardedIndex = 0;
    MarkProgress(user);
    MarkCastleLevel(user);
}

void CompetitionProgress::MarkProgress(const User& user) {
    if (!phaseStartingPoint) phaseStartingPoint = std::make_shared<StartingPointMap>();
    // Cleared before the phase test, so no old counters survive outside a phase.
    phaseStartingPoint->Clear();
    const auto row = Competition();
    const CompetitionPhase* phase = CurrentPhase(row.get());
    if (!phase) return;
    for (const auto& condition : phase->Conditions()) {
        phaseStartingPoint->Set(condition->Order(), QuestHelper::GetAccumulatedProgress(
                                                       user, condition->GoalTrait(), condition->Key()));
    }
}

void CompetitionProgress::MarkCastleLevel(const User& user) {
    phaseRewardCastleIndex = -1;
    const auto row = Competition();
    const CompetitionPhase* phase = CurrentPhase(row.get());
    if (!phase || phase->BasicRewards().empty()) return;
    const int32_t castleLevel = user.City().CastleLevel();
    const auto& bands = phase->BasicRewards();
    int32_t index = static_cast<int32_t>(bands.size()) - 1;
    // Finds the last band the castle level reaches. With bands from 1, 10 and 20, level 15 stops
    // at 20 and gives index 1, level 25 never stops and keeps 2, and level 0 gives -1. The first
    // higher band can end the search only because the bands ascend.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i]->MinCastleLevel() > castleLevel) {
            index = static_cast<int32_t>(i) - 1;
            break;
        }
    }
    phaseRewardCastleIndex = index;
}

int32_t CompetitionProgress::GetPhasePoint(const User& user) const {
    const auto row = Competition();
    const CompetitionPhase* phase = CurrentPhase(row.get());
    if (!phase) return 0;
    int32_t sum = 0;
    for (const auto& condition : phase->Conditions()) {
        const int64_t* start = phaseStartingPoint ? phaseStartingPoint->TryGet(condition->Order()) : nullptr;
        const int64_t gain =
            QuestHelper::GetAccumulatedProgress(user, condition->GoalTrait(), condition->Key()) -
            (start ? *start : 0);
        // A step of 0 or less earns nothing rather than dividing by it.
        if (gain <= 0 || condition->Value() <= 0) continue;
        // Only full steps count: from 120 to 175 with Value 20 and Point 3, the gain of 55 makes 2
        // steps and 6 points. The remaining 15 is not lost, as the next call measures from the
        // phase start again.
        const auto steps = static_cast<int32_t>(static_cast<uint64_t>(gain / condition->Value()));
        sum = WrapAdd(sum, WrapMul(steps, condition->Point()));
    }
    return sum;
}

int32_t CompetitionProgress::GetTotalPoint(const User& user) const {
    return WrapAdd(GetPhasePoint(user), prevPoint);
}

int32_t CompetitionProgress::GetPrevPhasePoint(int32_t index) const {
    return At(phasePoints, index);
}

int32_t CompetitionProgress::GetPrevPhaseRank(int32_t index) const {
    return At(phaseRanks, index);
}

void CompetitionProgress::SetPrevPhaseRank(int32_t index, int32_t rank) {
    // Called for its range check alone; the returned rank is dropped.
    At(phaseRanks, index);
    phaseRanks[static_cast<std::size_t>(index)] = rank;
}

} // namespace Tarnwick::Skarvo::Model
