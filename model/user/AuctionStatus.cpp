/*
 * Keeps one auction offer's price, leader and end time, and applies bids to them. A bid passes the
 * time and price checks, then the payment, and only then changes the offer. Clone takes a snapshot
 * that later bids don't touch.
 */
#include "model/user/AuctionStatus.h"

#include <algorithm>

#include "core/StandardExceptions.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"

namespace Tarnwick::Skarvo::Model {

AuctionStatus::AuctionStatus(int32_t itemID, int32_t itemCount, int32_t startingPrice,
                             int32_t minimumIncrease, DateTime endTime)
    : itemID(itemID), itemCount(itemCount), minimumIncrease(std::max(1, minimumIncrease)),
      currentPrice(startingPrice), endTime(endTime) {}

std::shared_ptr<AuctionStatus> AuctionStatus::Clone() const {
    // Copied field by field, so a field added to the class must be added here too.
    auto copy = std::make_shared<AuctionStatus>();
    copy->id = id;
    copy->itemID = itemID;
    copy->itemCount = itemCount;
    copy->minimumIncrease = minimumIncrease;
    copy->userID = userID;
    copy->currentPrice = currentPrice;
    copy->endTime = endTime;
    copy->closedTime = closedTime;
    return copy;
}

int32_t AuctionStatus::MinimumBiddingPrice() const {
    // With a price of 100 and an increase of 10 the minimum is 110; the 64-bit sum stops at
    // INT32_MAX.
    const int64_t price = int64_t{currentPrice} + minimumIncrease;
    return static_cast<int32_t>(std::min<int64_t>(price, INT32_MAX));
}

void AuctionStatus::Bid(User& user, int32_t biddingPrice, DateTime now) {
    // An offer that has ended stays ended: a late bid must not buy five more minutes.
    if (Closed() || now >= endTime) throw ArgumentException("The auction has ended");
    if (userID != 0 && biddingPrice < MinimumBiddingPrice()) throw ArgumentException("The bid is too low");
    // Paid before the fields change, so a throw here leaves the previous leader and price.
    user.Inventory().PayGold(biddingPrice, false, false);
    userID = user.ID();
    currentPrice = biddingPrice;
    if (endTime - now < LastMinute) endTime = now.Add(LastMinute);
}

} // namespace Tarnwick::Skarvo::Model
