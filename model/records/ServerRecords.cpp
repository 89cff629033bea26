/*
 * Sums purge rewards per item and fills payment parameters from collections that may be null.
 */
#include "model/records/ServerRecords.h"

namespace Tarnwick::Skarvo::Model {

void DivinePowerPurgeResult::AddReward(int32_t itemID, int32_t count) {
    const int32_t* old = rewardItems.TryGet(itemID);
    // The sum is done unsigned because signed overflow is undefined; here it wraps, so 2147483647
    // plus 1 is stored as -2147483648.
    rewardItems.Set(
        itemID, static_cast<int32_t>(static_cast<uint32_t>(old ? *old : 0) + static_cast<uint32_t>(count)));
}

PaymentParameter::PaymentParameter(const ExpiryMap* packages, const ExpiryMap* memberships,
                                   const std::vector<int32_t>* specialDeals, DateTime specialDealEndTime)
    : SpecialDealEndTime(specialDealEndTime) {
    if (packages) Packages = *packages;
    if (memberships) Memberships = *memberships;
    if (specialDeals) SpecialDeals = *specialDeals;
}

} // namespace Tarnwick::Skarvo::Model
