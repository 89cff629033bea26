/*
 * Applies appointments, applications and gifts to two maps: title states by title id, and the gift
 * item by user id. Appoint and Apply create a missing state, then leave the holder and applicant
 * rules to ThroneTitleState. The maps are held by shared pointer, so a privilege built on a
 * throne's own maps changes that throne directly.
 */
#include "model/world/ThronePrivilege.h"

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "model/world/Throne.h"

namespace Tarnwick::Skarvo::Model::World {

ThroneTitleState& ThronePrivilege::GetOrCreate(int32_t titleID) {
    if (const auto* found = titleStates->TryGet(titleID); found && *found) return **found;
    auto state = std::make_shared<ThroneTitleState>(titleID);
    titleStates->Set(titleID, state);
    return *state;
}

void ThronePrivilege::Appoint(int32_t titleID, std::shared_ptr<Model::UserAppearance> userAppearance) {
    if (!userAppearance) throw ArgumentException("userAppearance: no user given");
    const DateTime now = TimeHelper::Now();
    if (const auto* target = titleStates->TryGet(titleID);
        target && *target && (*target)->NextReplacementTime() > now)
        throw SkarvoException(ExceptionCode::ThroneTitleAppointTimeLimit);

    const int32_t user = userAppearance->UserID();
    if (const int32_t earlier = GetAppliedTitleID(user); earlier != 0) {
        // The lookup matched a non-null state under this key, so both dereferences hold. A holder
        // needs Dismiss, because RemoveApplicant clears only an application or a queue place.
        auto& state = *(*titleStates)[earlier];
        if (state.UserID() == user)
            state.Dismiss();
        else
            state.RemoveApplicant(user);
    }
    GetOrCreate(titleID).Appoint(std::move(userAppearance), now);
}

int32_t ThronePrivilege::GetAppliedTitleID(int32_t userID) const {
    for (const auto& [titleID, state] : *titleStates) {
        // Involves is false for user 0, so vacant titles, whose holder is 0, do not match.
        if (state && state->Involves(userID)) return titleID;
    }
    return 0;
}

void ThronePrivilege::Dismiss(int32_t titleID) {
    if (const auto* found = titleStates->TryGet(titleID); found && *found) (*found)->Dismiss();
}

void ThronePrivilege::Apply(int32_t titleID, std::shared_ptr<Model::UserAppearance> userAppearance) {
    GetOrCreate(titleID).AddApplicant(std::move(userAppearance));
}

bool ThronePrivilege::AppointedUser(int32_t userID) const {
    std::shared_ptr<ThroneTitleState> state;
    return AppointedUser(userID, state);
}

bool ThronePrivilege::AppointedUser(int32_t userID, std::shared_ptr<ThroneTitleState>& state) const {
    for (const auto& [titleID, candidate] : *titleStates) {
        if (candidate && candidate->UserID() == userID) {
            state = candidate;
            return true;
        }
    }
    state.reset();
    return false;
}

int32_t ThronePrivilege::GetRewardedGiftCount(int32_t rewardID) const {
    int32_t count = 0;
    for (const auto& [user, item] : *rewardedGifts) {
        if (item == rewardID) ++count;
    }
    return count;
}

void ThronePrivilege::Reward(int32_t userID, int32_t rewardID) {
    if (rewardedGifts->ContainsKey(userID)) throw SkarvoException(ExceptionCode::ThroneAlreadyRewarded);
    // The count is taken by scanning the users' gifts, before this one is stored. With a limit of
    // 3, counts 0, 1 and 2 pass and the fourth user is refused.
    if (GetRewardedGiftCount(rewardID) >= Throne::RewardItems()[rewardID])
        throw SkarvoException(ExceptionCode::ThroneItemRewardLimit);
    rewardedGifts->Set(userID, rewardID);
}

} // namespace Tarnwick::Skarvo::Model::World
