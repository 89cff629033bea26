/*
 * Tests what an auction leaves with a user: refunds of lost bids, won auctions and a history of
 * both. ReturnBid adds to a waiting cash balance that RetrieveCash later turns into free gold,
 * while Win updates the statistics. Both write to the same history, which is keyed by time, moves
 * a taken key on by a tick and holds at most 100 entries.
 */
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "model/user/AuctionStatus.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

class UserAuctionComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        user = Testing::UserBuilder().Build();
        now = user->Now();
    }

    UserAuctionComponent& Auction() const { return user->Auction(); }

    std::shared_ptr<User> user;
    DateTime now;
};

TEST_F(UserAuctionComponentTest, OutbidsAtOneInstantAreKeptOneTickApartAsCopies) {
    auto status = std::make_shared<AuctionStatus>(now.AddHours(1), 300);
    // The same instant and the same status are used twice on purpose: the second entry finds its
    // key taken and must land one tick later instead of replacing the first.
    Auction().ReturnBid(now, status, 300);
    Auction().ReturnBid(now, status, 450);
    // Refunds add up, 300 + 450, and follow the third argument, not the price of 300 in the
    // status.
    EXPECT_EQ(Auction().ReturnedCash(), 750);

    const auto history = Auction().History();
    ASSERT_EQ(history.Count(), 2);
    ASSERT_TRUE(history.ContainsKey(now));
    ASSERT_TRUE(history.ContainsKey(now.AddTicks(1)));
    // The history holds copies: later changes of the live auction do not reach it.
    EXPECT_NE(history[now], status);
    EXPECT_NE(history[now], history[now.AddTicks(1)]);
    status->currentPrice = 999;
    EXPECT_EQ(history[now]->CurrentPrice(), 300);
}

TEST_F(UserAuctionComponentTest, TheHundredAndFirstEntryPushesOutTheOldest) {
    auto status = std::make_shared<AuctionStatus>(now, 10);
    // Fills the history exactly to its limit, with keys at 0 to 99 seconds, so now is the oldest.
    for (int i = 0; i < 100; ++i)
        Auction().ReturnBid(now.AddSeconds(i), status, 1);
    ASSERT_EQ(Auction().History().Count(), 100);

    // Keyed at its end time, which is taken already: it moves on one tick and the oldest entry goes.
    Auction().Win(std::make_shared<AuctionStatus>(now.AddSeconds(50), 10));
    const auto history = Auction().History();
    EXPECT_EQ(history.Count(), 100);
    EXPECT_FALSE(history.ContainsKey(now));
    // Just one entry is dropped for one added; the second oldest stays.
    EXPECT_TRUE(history.ContainsKey(now.AddSeconds(1)));
    EXPECT_TRUE(history.ContainsKey(now.AddSeconds(50).AddTicks(1)));
}

TEST_F(UserAuctionComponentTest, WinCountsTheBidAndTheGoldSpent) {
    Auction().Win(std::make_shared<AuctionStatus>(now, 700));
    Auction().Win(std::make_shared<AuctionStatus>(now, 300));
    EXPECT_EQ(user->Statistics().Get(GameStatistics::SucceedBidding), 2);
    EXPECT_EQ(user->Statistics().Get(GameStatistics::UsedGold), 1000);
    EXPECT_EQ(Auction().ReturnedCash(), 0);
    // Both wins end at the same instant, so the second shifts by a tick and neither is lost.
    EXPECT_EQ(Auction().History().Count(), 2);
}

TEST_F(UserAuctionComponentTest, RetrieveCashTakesRefundsAsFreeGoldUpToWhatWaits) {
    // The status has a price of 0, which shows again that the refund is the amount passed in.
    Auction().ReturnBid(now, std::make_shared<AuctionStatus>(now, 0), 500);
    Auction().RetrieveCash(200);
    EXPECT_EQ(Auction().ReturnedCash(), 300);
    try {
        // One more than the 300 waiting is refused as a whole; no partial payout takes place.
        Auction().RetrieveCash(301);
        FAIL() << "no exception";
    } catch (const SkarvoException& e) {
        EXPECT_EQ(e.Code(), ExceptionCode::GeneralInsufficientCash);
    }
    EXPECT_EQ(Auction().ReturnedCash(), 300);
    // A negative amount is refused by the deposit and changes nothing either.
    EXPECT_THROW(Auction().RetrieveCash(-5), SkarvoException);
    EXPECT_EQ(Auction().ReturnedCash(), 300);

    Auction().RetrieveCash(300);
    EXPECT_EQ(Auction().ReturnedCash(), 0);
    // The two withdrawals, 200 + 300, arrive as free gold, and none of it is booked as paid gold.
    EXPECT_EQ(user->Inventory().GetFreeGold(), 500);
    EXPECT_EQ(user->Inventory().GetPaidGold(), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
