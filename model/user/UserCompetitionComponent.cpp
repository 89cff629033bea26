/*
 * Holds one progress object per competition id and answers point, rank and index queries by
 * delegating to it. Prepare creates the progress and starts its phases, CleanUp removes ids that
 * left the running list, and the getters share Find for their lookup. Starting a phase and reading
 * the total or phase points hand over the owning user, so the component must be attached before
 * those calls.
 */
#include "model/user/UserCompetitionComponent.h"

#include <unordered_set>

#include "model/user/User.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

UserCompetitionComponent::UserCompetitionComponent() : progresses(std::make_shared<ProgressMap>()) {}

UserCompetitionComponent::UserCompetitionComponent(Model::User& owner) : UserCompetitionComponent() {
    Attach(owner);
}

void UserCompetitionComponent::Prepare(const StatusList& statuses) {
    for (const auto& status : statuses) {
        if (!status) continue;
        std::shared_ptr<CompetitionProgress>* found = progresses->TryGet(status->ID());
        // An id stored with a null progress fails this test and gets a new object below, which
        // replaces the null.
        if (found && *found) {
            (*found)->StartPhase(GetUser(), status->CurrentPhaseIndex());
            continue;
        }
        // The row is needed only to build a progress; one that already exists has moved to its
        // phase above without it.
        const auto row = status->Competition();
        if (!row) continue;
        auto progress = std::make_shared<CompetitionProgress>(row);
        progress->StartPhase(GetUser(), status->CurrentPhaseIndex());
        progresses->Set(status->ID(), std::move(progress));
    }
}

// Gives null both for an unknown id and for a null progress stored under a known one, so callers
// need a single check. The pointer is borrowed from the map.
const CompetitionProgress* UserCompetitionComponent::Find(int32_t id) const {
    const std::shared_ptr<CompetitionProgress>* found = progresses->TryGet(id);
    return found ? found->get() : nullptr;
}

int32_t UserCompetitionComponent::GetTotalPoint(int32_t id) const {
    const auto* progress = Find(id);
    // The user is dereferenced only when a progress exists. A result of 0 may mean no progress or
    // a real zero.
    return progress ? progress->GetTotalPoint(GetUser()) : 0;
}

int32_t UserCompetitionComponent::GetPhasePoint(int32_t id) const {
    const auto* progress = Find(id);
    return progress ? progress->GetPhasePoint(GetUser()) : 0;
}

int32_t UserCompetitionComponent::GetPrevPoint(int32_t id) const {
    const auto* progress = Find(id);
    return progress ? progress->PrevPoint() : 0;
}

int32_t UserCompetitionComponent::GetPrevPhasePoint(int32_t id, int32_t phaseIndex) const {
    const auto* progress = Find(id);
    return progress ? progress->GetPrevPhasePoint(phaseIndex) : 0;
}

int32_t UserCompetitionComponent::GetPrevPhaseRank(int32_t id, int32_t phaseIndex) const {
    const auto* progress = Find(id);
    return progress ? progress->GetPrevPhaseRank(phaseIndex) : 0;
}

int32_t UserCompetitionComponent::GetPhaseCastleIndex(int32_t id) const {
    const auto* progress = Find(id);
    return progress ? progress->PhaseRewardCastleIndex() : 0;
}

int32_t UserCompetitionComponent::GetRewardedIndex(int32_t id) const {
    const auto* progress = Find(id);
    return progress ? progress->PhaseRewardedIndex() : 0;
}

void UserCompetitionComponent::CleanUp(const StatusList& status) {
    // Matched by id, not by a cursor over the list, so a list that is not in ascending id order keeps the
    // progress of every competition it holds and drops the rest.
    std::unordered_set<int32_t> running;
    for (const auto& entry : status) {
        if (entry) running.insert(entry->ID());
    }
    // Keys are gathered first so that the map is not changed while it is iterated. With progresses
    // 3, 5 and 9 and a list holding 9 and 3, only 5 is removed; an empty list removes all.
    std::vector<int32_t> removed;
    for (const auto& [key, progress] : *progresses) {
        if (!running.contains(key)) removed.push_back(key);
    }
    for (const int32_t key : removed)
        progresses->Remove(key);
}

void UserCompetitionComponent::ClearServerFeature() {
    processedEventTime = DateTime();
    progresses->Clear();
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
