/*
 * Moves refunded gold between a balance kept here and the inventory, and files copies of auctions
 * under unique times. ReturnBid and Win both store their copy through AddHistory; ReturnBid then
 * raises the balance that RetrieveCash later draws down, while Win reports to the statistics
 * instead.
 */
#include "model/user/UserAuctionComponent.h"

#include <algorithm>
#include <limits>

#include "core/ExceptionCode.h"
#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserAuctionComponent::RetrieveCash(int32_t amount) {
    if (returnedCash < amount) throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
    // The deposit refuses a negative amount before anything changes.
    GetUser().Inventory().DepositGold(amount, 0);
    // Lowered only after the deposit has succeeded, so a deposit that throws leaves the refund
    // still claimable.
    returnedCash -= amount;
}

void UserAuctionComponent::ReturnBid(DateTime now, const std::shared_ptr<const AuctionStatus>& status,
                                     int32_t price) {
    if (!status) throw NullReferenceException();
    AddHistory(now, *status);
    // Saturates instead of wrapping on an absurd refund total.
    returnedCash = static_cast<int32_t>(
        std::min<int64_t>(int64_t(returnedCash) + price, std::numeric_limits<int32_t>::max()));
}

void UserAuctionComponent::Win(const std::shared_ptr<const AuctionStatus>& status) {
    if (!status) throw NullReferenceException();
    AddHistory(status->EndTime(), *status);
    auto& statistics = GetUser().Statistics();
    statistics.Increase(GameStatistics::SucceedBidding, 1);
    statistics.Increase(GameStatistics::UsedGold, status->CurrentPrice());
}

void UserAuctionComponent::AddHistory(DateTime time, const AuctionStatus& status) {
    // Makes room before adding: with 100 entries one goes, leaving 99 for the new one. A longer
    // map is cut down to 99 in the same call.
    while (!history->IsEmpty() && history->Count() + 1 > MaxHistoryCount) {
        const DateTime oldest = history->begin()->first;
        history->Remove(oldest);
    }
    // Entries wanting the same tick move on by one: a third entry for tick T lands on T+2.
    DateTime key = time;
    while (history->ContainsKey(key))
        key = key.AddTicks(1);
    history->Add(key, status.Clone());
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
