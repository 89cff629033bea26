#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "data/Item.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

class User;

// One offer of the auction house as the server sends it; the player's auction history keeps copies of it.
class AuctionStatus : public TrackedObject<AuctionStatus> {
public:
    static constexpr std::string_view TypeName = "AuctionStatus";
    // A bid in the closing stretch keeps the offer open this long from the bid.
    static constexpr TimeSpan LastMinute = TimeSpan::FromTicks(5 * TimeSpan::TicksPerMinute);

    AuctionStatus() = default;
    AuctionStatus(DateTime endTime, int32_t currentPrice) : currentPrice(currentPrice), endTime(endTime) {}
    // An open offer at the starting price; the smallest raise is at least 1.
    AuctionStatus(int32_t itemID, int32_t itemCount, int32_t startingPrice, int32_t minimumIncrease,
                  DateTime endTime);

    // An independent copy (the history must not follow later changes of the live auction).
    std::shared_ptr<AuctionStatus> Clone() const;

    int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }
    int32_t ItemID() const { return itemID; }
    std::shared_ptr<const Model::Item> Item() const { return Model::Item::Get(itemID); }
    int32_t ItemCount() const { return itemCount; }
    int32_t MinimumIncrease() const { return minimumIncrease; }
    // The highest bidder; 0 while nobody has bid.
    int32_t UserID() const { return userID; }
    void SetUserID(int32_t value) { userID = value; }
    // The current top bid, or the starting price while nobody has bid.
    int32_t CurrentPrice() const { return currentPrice; }
    void SetCurrentPrice(int32_t value) { currentPrice = value; }
    DateTime EndTime() const { return endTime; }
    void SetEndTime(DateTime value) { endTime = value; }
    DateTime ClosedTime() const { return closedTime; }
    void SetClosedTime(DateTime value) { closedTime = value; }
    bool Closed() const { return closedTime != DateTime(); }
    int32_t MinimumBiddingPrice() const;

    // `user` bids `biddingPrice` gold at `now`. Refused (ArgumentException, nothing changes) on a closed or
    // ended offer, and below the minimum once somebody has bid; the first bid takes any price. A bid in the
    // last five minutes moves the end to five minutes after the bid.
    void Bid(User& user, int32_t biddingPrice, DateTime now);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("id", self.id);
        v("itemID", self.itemID);
        v("itemCount", self.itemCount);
        v("minimumIncrease", self.minimumIncrease);
        v("userID", self.userID);
        v("currentPrice", self.currentPrice);
        v("endTime", self.endTime);
    }

    int32_t id = 0;
    int32_t itemID = 0;
    int32_t itemCount = 0;
    int32_t minimumIncrease = 0;
    int32_t userID = 0;
    int32_t currentPrice = 0;
    DateTime endTime;
    DateTime closedTime;
};

} // namespace Tarnwick::Skarvo::Model
