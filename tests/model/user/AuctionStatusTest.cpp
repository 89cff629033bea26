/*
 * Runs bids against an auction offer at fixed times and checks price, bidder, gold and end time.
 * An accepted bid takes its price from the bidder's gold and may push the end later, while a
 * refused one throws and moves no gold.
 */
#include "model/user/AuctionStatus.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

// Gives a time in the hour before noon: Noon(57) is 11:57, three minutes before the end used
// below.
DateTime Noon(int32_t minute, int32_t second = 0) {
    return DateTime(2026, 1, 5, 11, minute, second);
}

std::shared_ptr<User> Bidder(int32_t id) {
    auto user = Testing::UserBuilder().WithID(id).Build();
    user->Inventory().DepositGold(0, 1000);
    return user;
}

} // namespace

TEST(AuctionStatusTest, TheFirstBidTakesAnyPriceLaterOnesTheMinimum) {
    EXPECT_EQ(AuctionStatus(1, 1, 100, 0, Noon(59)).MinimumIncrease(), 1);
    AuctionStatus offer(1, 1, 100, 10, DateTime(2026, 1, 5, 12, 0, 0));
    auto first = Bidder(1);
    offer.Bid(*first, 50, Noon(0));
    EXPECT_EQ(offer.UserID(), 1);
    EXPECT_EQ(offer.CurrentPrice(), 50);
    EXPECT_EQ(first->Inventory().Gold(), 950);
    auto second = Bidder(2);
    // After a bid of 50 the next must reach 50 + 10 = 60, so 59 is refused.
    EXPECT_THROW(offer.Bid(*second, 59, Noon(1)), ArgumentException);
    EXPECT_EQ(second->Inventory().Gold(), 1000);
    offer.Bid(*second, 60, Noon(1));
    EXPECT_EQ(offer.UserID(), 2);
    EXPECT_EQ(offer.Clone()->CurrentPrice(), 60);
}

TEST(AuctionStatusTest, ALateBidExtendsTheEndAndABidAfterTheEndIsRefused) {
    const DateTime end(2026, 1, 5, 12, 0, 0);
    struct Case {
        DateTime at;
        DateTime endAfter;
    };
    // A bid at 11:57 moves the end to 11:57 + 5 minutes = 12:02. At 11:55 that sum equals the end,
    // and at 11:50 it is earlier and must not shorten the offer.
    for (const Case& c : {Case{Noon(57), DateTime(2026, 1, 5, 12, 2, 0)}, Case{Noon(50), end}, Case{Noon(55), end}}) {
        AuctionStatus offer(1, 1, 100, 10, end);
        auto user = Bidder(1);
        offer.Bid(*user, 100, c.at);
        EXPECT_EQ(offer.EndTime(), c.endAfter);
    }
    // Once the end has passed the offer stays ended: no gold moves and the end does not move.
    for (const DateTime late : {end, end.AddSeconds(1)}) {
        AuctionStatus offer(1, 1, 100, 10, end);
        auto user = Bidder(1);
        EXPECT_THROW(offer.Bid(*user, 500, late), ArgumentException);
        EXPECT_EQ(offer.EndTime(), end);
        EXPECT_EQ(offer.UserID(), 0);
        EXPECT_EQ(user->Inventory().Gold(), 1000);
    }
    AuctionStatus closed(1, 1, 100, 10, end);
    // Closed at 11:00, the offer refuses a bid at 11:01 although its end is still 59 minutes away.
    closed.SetClosedTime(Noon(0));
    auto user = Bidder(1);
    EXPECT_THROW(closed.Bid(*user, 500, Noon(1)), ArgumentException);
}
