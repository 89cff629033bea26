/*
 * Records purchases as times per id and answers the shop's questions by comparing those times with
 * the moment passed in. A membership uses two maps: one holds its end, the other the next reward
 * day, which moves on with each purchase or claimed reward. RewardableMembership needs both to
 * agree.
 */
#include "model/user/UserPaymentComponent.h"

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

// A missing id reads as the default date-time, so callers need no separate branch for things never
// bought.
DateTime StoredOrZero(const SortedDictionary<int32_t, DateTime>& map, int32_t key) {
    const DateTime* found = map.TryGet(key);
    return found ? *found : DateTime();
}

// Any time on the 4th, such as 15:30, gives midnight at the start of the 5th.
DateTime NextRewardDay(DateTime now) {
    return now.Date() + TimeSpan(TimeSpan::TicksPerDay);
}

} // namespace

DateTime UserPaymentComponent::PurchasePackage(int32_t packageID, DateTime buyTime) {
    if (buyTime == DateTime()) buyTime = TimeHelper::Now();
    packages->Set(packageID, buyTime);
    return buyTime;
}

bool UserPaymentComponent::PurchasedPackage(int32_t packageID) const {
    return StoredOrZero(*packages, packageID) > DateTime::MinValue;
}

void UserPaymentComponent::PurchaseMembership(int32_t membershipID, DateTime buyTime, DateTime now) {
    const DateTime next = NextRewardDay(now);
    memberships->Set(membershipID, buyTime);
    membershipRewarded->Set(membershipID, next);
}

bool UserPaymentComponent::PurchasedMembership(int32_t membershipID, DateTime now) const {
    return StoredOrZero(*memberships, membershipID) >= now;
}

void UserPaymentComponent::MarkMembershipReward(int32_t membershipID, DateTime now) {
    if (!memberships->ContainsKey(membershipID))
        throw ArgumentException("Value does not fall within the expected range.");
    membershipRewarded->Set(membershipID, NextRewardDay(now));
}

bool UserPaymentComponent::RewardableMembership(int32_t membershipID, DateTime now) const {
    const DateTime* next = membershipRewarded->TryGet(membershipID);
    if (next == nullptr) return false;
    // Due when the next reward day has come and is not after the membership's last day; a reward whose
    // day lies within the membership is still due after it has ended.
    const DateTime lastDay = StoredOrZero(*memberships, membershipID).Date();
    // With an end at 15:00 on the 10th and a next reward day of the 10th, the reward is due from
    // midnight on the 10th. Claiming it on the 10th moves the next day to the 11th, past the last
    // day, so nothing more falls due.
    return *next <= now.Date() && *next <= lastDay;
}

bool UserPaymentComponent::HasRewardableMembership(DateTime now) const {
    for (const auto& [id, end] : *memberships) {
        if (RewardableMembership(id, now)) return true;
    }
    return false;
}

void UserPaymentComponent::PurchaseSpecialDeal(int32_t dealID, DateTime endTime) {
    specialDeals->Set(dealID, endTime);
}

bool UserPaymentComponent::PurchasedSpecialDeal(int32_t dealID, DateTime endTime) const {
    // A stored end on the 20th answers true for a sale ending on the 20th and false for one ending
    // on the 27th, so the deal counts as not yet bought in the later sale.
    return StoredOrZero(*specialDeals, dealID) >= endTime;
}

bool UserPaymentComponent::PurchasbleSpecialDeal(DateTime now) const {
    for (const auto& [id, end] : *memberships) {
        if (end > now) return true;
    }
    return false;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
