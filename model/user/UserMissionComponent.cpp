/*
 * Measures mission progress as a running counter less a stored starting point, and keeps the
 * number of rewards taken as an index into the mission's reward list. Prepare has to run before
 * rewards can be taken, because CanReceiveReward refuses a status without a step entry.
 * IncreaseStep repeats that check before it advances.
 */
#include "model/user/UserMissionComponent.h"

#include <algorithm>

#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "model/user/QuestHelper.h"
#include "model/user/User.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserMissionComponent::ClearServerFeature() {
    processedEventTime = DateTime();
    startingPoints->Clear();
    step->Clear();
}

void UserMissionComponent::Prepare(const MissionStatus& status) {
    if (!status.IsProgressing()) return;
    // Existing entries are kept, so preparing again neither restarts the count nor gives back
    // taken steps.
    if (!startingPoints->ContainsKey(status.ID())) MarkStartingPoint(status);
    if (!step->ContainsKey(status.ID())) step->Add(status.ID(), 0);
}

// Overwrites any earlier starting point, so a direct call restarts the count from the present
// counter.
void UserMissionComponent::MarkStartingPoint(const MissionStatus& status) {
    const auto mission = status.Mission();
    if (!mission || !mission->Reset()) return;
    startingPoints->Set(status.ID(), GetAccumulatedProgress(*mission));
}

int32_t UserMissionComponent::GetAccumulatedProgress(const Model::Mission& mission) const {
    // A lifetime counter beyond 32 bits reads as the largest value rather than wrapping negative.
    return MathHelper::ClampToInt32(
        QuestHelper::GetAccumulatedProgress(GetUser(), mission.GoalTrait(), mission.Key()));
}

int32_t UserMissionComponent::GetProgress(const MissionStatus& status) const {
    if (!status.IsProgressing()) return 0;
    const auto mission = status.Mission();
    if (!mission) return 0;
    const int32_t* start = startingPoints->TryGet(status.ID());
    // A counter of 120 with a start of 100 gives 20; without a start it gives 120. The 64-bit
    // subtraction cannot overflow.
    const int64_t progress = static_cast<int64_t>(GetAccumulatedProgress(*mission)) - (start ? *start : 0);
    return MathHelper::ClampToInt32(std::max<int64_t>(progress, 0));
}

bool UserMissionComponent::CanReceiveReward(const MissionStatus& status) const {
    const int32_t* taken = step->TryGet(status.ID());
    if (taken == nullptr) return false;
    const auto mission = status.Mission();
    if (!mission) return false;
    const auto& rewards = mission->Reward();
    // With three rewards, 0 to 2 selects the next one and 3 means all are taken.
    if (*taken < 0 || *taken >= static_cast<int32_t>(rewards.size())) return false;
    const auto& next = rewards[static_cast<std::size_t>(*taken)];
    return next != nullptr && GetProgress(status) >= next->Value();
}

void UserMissionComponent::IncreaseStep(const MissionStatus& status) {
    if (!CanReceiveReward(status)) throw SkarvoException(ExceptionCode::MissionInsufficientPoint);
    (*step)[status.ID()] += 1;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
