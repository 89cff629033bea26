/*
 * Walks each achievement family one step at a time. The number of claimed steps doubles as the
 * index of the current step, and progress is the player's counter less the family's starting
 * point. Complete checks the claim against both, advances them together and then pays the reward.
 */
#include "model/user/UserAchievementComponent.h"

#include "core/ExceptionCode.h"
#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "model/user/QuestHelper.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int64_t UserAchievementComponent::GetAccumulatedProgress(const Model::User& user,
                                                         const Model::Achievement& achievement) {
    return QuestHelper::GetAccumulatedProgress(user, achievement.GoalTrait(), achievement.Key());
}

int32_t UserAchievementComponent::CurrentStep(int32_t familyID) const {
    const int32_t* done = completed->TryGet(familyID);
    return done ? *done : 0;
}

int64_t UserAchievementComponent::ProgressOf(int32_t familyID, const Model::Achievement& step) const {
    const int64_t* start = startingPoint->TryGet(familyID);
    const int64_t progress = GetAccumulatedProgress(GetUser(), step) - (start ? *start : 0);
    // With a goal of 50 and a starting point of 100, a counter of 120 gives 20, 90 gives 0 and 180
    // gives 50.
    return progress < 0 ? 0 : progress > step.Value() ? step.Value() : progress;
}

int64_t UserAchievementComponent::GetProgress(int32_t familyID) const {
    const auto step = Model::Achievement::Get(familyID, CurrentStep(familyID));
    if (!step) throw SkarvoException(ExceptionCode::AchievementInvalidID);
    return ProgressOf(familyID, *step);
}

void UserAchievementComponent::Complete(int32_t achievementID) {
    const auto row = Model::Achievement::Get(achievementID);
    if (!row) throw SkarvoException(ExceptionCode::AchievementInvalidID);
    const int32_t family = row->FamilyID();
    const int32_t current = CurrentStep(family);
    // Only the current step can be claimed: a claimed one again would skip the current step and pay twice.
    if (row->Step() < current) throw SkarvoException(ExceptionCode::QuestAlreadyCompleted);
    // Progress is capped at the goal, so a reached step compares as equal here.
    if (row->Step() > current || GetProgress(family) < row->Value())
        throw SkarvoException(ExceptionCode::QuestNotCompleted);

    const int32_t done = current + 1;
    // Must follow the progress check, because GetProgress looks up the current step through this
    // count.
    completed->Set(family, done);
    const auto next = Model::Achievement::Get(family, done);
    // A resetting next step counts from the counter as it stands now.
    startingPoint->Set(family, next && next->Reset() ? GetAccumulatedProgress(GetUser(), *row) : 0);
    UserTrailSink::Report().UserMainQuestComplete(GetUser(), achievementID, "Achievement");
    GetUser().Inventory().Reward(row->Reward());
}

int32_t UserAchievementComponent::GetRewardableCount() const {
    int32_t count = 0;
    // Walks the families in the data rather than the claimed ones, so a family without any claim
    // is still counted, at step 0.
    for (const auto& [family, steps] : Model::Achievement::ByFamily()) {
        const auto step = Model::Achievement::Get(family, CurrentStep(family));
        if (step && ProgressOf(family, *step) >= step->Value()) ++count;
    }
    return count;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
