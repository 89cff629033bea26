// The auction, barter and buff controllers over the recording front: their requests, the caches that
// spare requests, what each reply and notice changes, and refusals that change nothing.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controllers/AuctionController.h"
#include "controllers/BarterController.h"
#include "controllers/BuffController.h"
#include "data/Resource.h"
#include "model/common/SimpleQueue.h"
#include "model/user/AuctionStatus.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/ControllerFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::AuctionController;
using Model::AuctionStatus;

// Fixture for the auction, barter and buff tests: a logged-in player with known stocks, driven
// through the recording front. A test calls a controller, reads the recorded request with
// front->Last() or front->To(), then feeds in a reply, an error or a notice. Frame() has to run
// before the effects of those are checked, while changes made by the call itself can be checked
// straight away.
class TradingTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
        // Ample stock and gold, so the purchases and the bid of 100 below are not turned down for
        // want of means.
        user->Inventory().IncreaseResource(Model::Resource(50'000, 50'000, 50'000, 50'000));
        user->Inventory().DepositGold(1'000, 0);
    }
    void TearDown() override {
        // Drops the fixture's own hold on the user before the base class takes down the rest.
        user.reset();
        ControllerTest::TearDown();
    }
    // Builds an auction as the server would send it, ending relative to the fixture's current
    // time: -60 gives one that closed a minute ago, 3600 one that still runs for an hour.
    std::shared_ptr<AuctionStatus> Status(int32_t topBidder, int32_t price, int64_t endsInSeconds) {
        auto status = std::make_shared<AuctionStatus>(
            DateTime(now.Ticks() + endsInSeconds * TimeSpan::TicksPerSecond), price);
        status->SetUserID(topBidder);
        return status;
    }
    std::shared_ptr<Model::User> user;
};

TEST_F(TradingTest, ClosedAuctionsAreCachedUntilTheNextRunningAuctionEnds) {
    auto& auction = game->Auction();
    int answers = 0;
    auction.GetClosedAuctions([&](const AuctionController::StatusList*) { ++answers; });
    ASSERT_EQ(1u, front->To(Routes::Auction::GetClosedList).size());
    front->Reply(front->Last(), std::any(AuctionController::StatusList{Status(5, 10, -60)}));
    Frame();
    Advance(4 * 60);
    const AuctionController::StatusList* cached = nullptr;
    // The cached answer arrives inside the call: the list is checked below with no reply and no
    // Frame().
    auction.GetClosedAuctions([&](const AuctionController::StatusList* list) { cached = list; });
    EXPECT_EQ(1u, front->To(Routes::Auction::GetClosedList).size()) << "within five minutes from the cache";
    ASSERT_NE(nullptr, cached);
    EXPECT_EQ(1u, cached->size());

    // A running list whose earliest end is in one hour keeps the next closed list until then.
    const DateTime before = auction.NextAuctionRefreshTime();
    DateTime seen;
    auction.GetAuctions(
        [&](const AuctionController::StatusList*) { seen = auction.NextAuctionRefreshTime(); });
    // The later end is listed first on purpose: taking the first entry would give 7200 seconds,
    // while the earliest end gives the 3600 expected below.
    front->Reply(front->To(Routes::Auction::GetAll).back(),
                 std::any(AuctionController::StatusList{Status(5, 10, 7200), Status(5, 10, 3600)}));
    Frame();
    EXPECT_EQ(before, seen) << "the callback runs before the update";
    const DateTime next = DateTime(now.Ticks() + 3600 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(next, auction.NextAuctionRefreshTime());
    // Four minutes and these two make six, past the five minutes the first closed list was good
    // for, so the next call sends the second request. The one-hour limit applies to the list
    // fetched now.
    Advance(2 * 60);
    auction.GetClosedAuctions(nullptr);
    front->Reply(front->To(Routes::Auction::GetClosedList).back(), std::any(AuctionController::StatusList{}));
    Frame();
    // 32 minutes after the running list came, still short of its 60, so the count stays at the two
    // requests already sent.
    Advance(30 * 60);
    auction.GetClosedAuctions(nullptr);
    EXPECT_EQ(2u, front->To(Routes::Auction::GetClosedList).size()) << "still cached 30 minutes on";
    // An empty running list keeps the refresh time.
    auction.GetAuctions(nullptr);
    front->Reply(front->To(Routes::Auction::GetAll).back(), std::any(AuctionController::StatusList{}));
    Frame();
    EXPECT_EQ(next, auction.NextAuctionRefreshTime());
}

TEST_F(TradingTest, BidsPayOnlyWhenTheyStand) {
    const struct {
        int32_t topBidder;
        int32_t shownPrice;
        bool won;
    } cases[] = {
        {999, 100, false}, // another top bidder at exactly the bid price
        {0, 150, true},    // the player on top, even at a higher price shown
    };
    // Gold and the statistic are read afresh on each turn, as every case is measured against what
    // the one before it left.
    for (const auto& c : cases) {
        const int32_t gold = user->Inventory().Gold();
        const int64_t bids = user->Statistics().Get(210);
        // Starts as the opposite of the expected answer, so a callback that is not run fails the
        // check too.
        bool result = !c.won;
        game->Auction().Bid(3, 100, [&](bool won, const auto&) { result = won; });
        EXPECT_EQ(Routes::Auction::Bid.Name, front->Last().route);
        EXPECT_EQ(3, front->Last().Arg<int32_t>(0));
        EXPECT_EQ(100, front->Last().Arg<int32_t>(1));
        EXPECT_EQ(gold, user->Inventory().Gold()) << "nothing before the reply";
        // A topBidder of 0 in the table stands for the player, whose ID is known only at run time.
        front->Reply(front->Last(),
                     std::any(Status(c.topBidder ? c.topBidder : user->ID(), c.shownPrice, 60)));
        Frame();
        EXPECT_EQ(c.won, result);
        // The price paid is the player's own bid: in the second case 100 goes, not the 150 the
        // status shows.
        EXPECT_EQ(c.won ? gold - 100 : gold, user->Inventory().Gold());
        EXPECT_EQ(c.won ? bids + 1 : bids, user->Statistics().Get(210));
    }
    // An error answer pays nothing.
    const int32_t gold = user->Inventory().Gold();
    game->Auction().Bid(3, 100, nullptr);
    front->ReplyError(front->Last(), ExceptionCode::GeneralInsufficientCash);
    Frame();
    EXPECT_EQ(gold, user->Inventory().Gold());
}

TEST_F(TradingTest, OutbidGoldIsWaitingUntilCollected) {
    // 300 is the new top price and 250 the gold given back, and the waiting sum must follow the
    // latter.
    front->Notice(Notices::Auction::ReturnBid, now, Status(999, 300, 60), int32_t{250});
    Frame();
    EXPECT_EQ(250, user->Auction().ReturnedCash());
    EXPECT_EQ(1, user->Auction().History().Count());
    ASSERT_FALSE(shown.toasts.empty());
    EXPECT_EQ(Model::ToastTrait::AuctionFail, shown.toasts.back().first);

    // Empties the record, so the check for no calls below sees just what the refused collection
    // would have sent.
    front->Clear();
    try {
        // One more than the 250 waiting: the refusal must come as an exception, before any request
        // and with the waiting sum untouched.
        game->Auction().RetrieveCash(251);
        ADD_FAILURE() << "more than waits";
    } catch (const SkarvoException& e) {
        EXPECT_EQ(ExceptionCode::GeneralInsufficientCash, e.Code());
    }
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(250, user->Auction().ReturnedCash());
    const int32_t gold = user->Inventory().Gold();
    // Unlike a bid, collecting moves the gold with the request: no reply is given, yet the waiting
    // sum is 0 and the inventory is up by 250.
    game->Auction().RetrieveCash(250);
    EXPECT_EQ(Routes::Auction::RetrieveCash.Name, front->Last().route);
    EXPECT_EQ(0, user->Auction().ReturnedCash());
    EXPECT_EQ(gold + 250, user->Inventory().Gold());

    front->Notice(Notices::Auction::Win, Status(user->ID(), 400, -1));
    Frame();
    EXPECT_EQ(2, user->Auction().History().Count());
    EXPECT_EQ(1, user->Statistics().Get(211));
    EXPECT_EQ(Model::ToastTrait::AuctionComplete, shown.toasts.back().first);
}

TEST_F(TradingTest, DailyPickIsAskedOncePerDayAndPortLevel) {
    auto& barter = game->Barter();
    barter.ReplaceDailyPickBarterItem();
    ASSERT_EQ(1u, front->To(Routes::Barter::GetDailyPickItem).size());
    front->Reply(front->Last(), std::any(int32_t{0})); // no value: 0, so the next opening asks again
    Frame();
    barter.ReplaceDailyPickBarterItem();
    ASSERT_EQ(2u, front->To(Routes::Barter::GetDailyPickItem).size());
    // A pick other than 0 counts as an answer for the day, so the third call below sends nothing.
    front->Reply(front->Last(), std::any(int32_t{2}));
    Frame();
    barter.ReplaceDailyPickBarterItem();
    EXPECT_EQ(2u, front->To(Routes::Barter::GetDailyPickItem).size()) << "the same day from the cache";
    Advance(24 * 3600);
    // The user has a time of its own, set here to the advanced one so that both stand in the next
    // day.
    user->SetNow(now);
    barter.ReplaceDailyPickBarterItem();
    EXPECT_EQ(3u, front->To(Routes::Barter::GetDailyPickItem).size()) << "after midnight";
}

TEST_F(TradingTest, BarterBuyAndRefresh) {
    user->Barter().ReplaceBarterItems(std::vector<int32_t>{1, 2});
    const int32_t food = user->Inventory().Resource().food;
    // Buy takes the slot, not the item: slot 0 holds item 1 here.
    game->Barter().Buy(0);
    EXPECT_EQ(Routes::Barter::Buy.Name, front->Last().route);
    EXPECT_EQ(0, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(0, user->Barter().BarterItemIds()[0]) << "empty until the reply";
    // The cost is taken when the request goes out, not when the reply comes.
    EXPECT_LT(user->Inventory().Resource().food, food);
    EXPECT_TRUE(shown.toasts.empty()) << "the trade is told done only once the server has kept it";
    // The reply carries the item that refills the bought slot.
    front->Reply(front->Last(), std::any(int32_t{3}));
    Frame();
    EXPECT_EQ(3, user->Barter().BarterItemIds()[0]);
    ASSERT_EQ(1u, shown.toasts.size());
    EXPECT_EQ(Model::ToastTrait::TradingComplete, shown.toasts.back().first);

    // A refused trade is never told done; a bought slot is refused before anything is sent or shown.
    game->Barter().Buy(1);
    front->ReplyError(front->Last(), ExceptionCode::GeneralInsufficientCash);
    Frame();
    EXPECT_EQ(0, user->Barter().BarterItemIds()[1]) << "an error answer leaves the slot empty";
    // Starts at 1 because toast 0 is the completed trade from slot 0; an error may add toasts of
    // other kinds.
    for (std::size_t i = 1; i < shown.toasts.size(); ++i)
        EXPECT_NE(Model::ToastTrait::TradingComplete, shown.toasts[i].first) << "a refused trade is not done";
    const auto toasts = shown.toasts.size();
    front->Clear();
    // Slot 1 is still empty after the refused trade, and 7 lies beyond the two items set; both
    // must throw without a request or a toast.
    EXPECT_ANY_THROW(game->Barter().Buy(1));
    EXPECT_ANY_THROW(game->Barter().Buy(7));
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(toasts, shown.toasts.size());

    game->Barter().Refresh();
    EXPECT_EQ(Routes::Barter::Refresh.Name, front->Last().route);
    // The refreshed list replaces both slots, the emptied one included.
    front->Reply(front->Last(), std::any(std::vector<int32_t>{2, 1}));
    Frame();
    EXPECT_EQ(2, user->Barter().BarterItemIds()[0]);
    EXPECT_EQ(1, user->Barter().BarterItemIds()[1]);
}

TEST_F(TradingTest, BuffRemovalAndEnd) {
    // The buff has an hour left, so its disappearance below is the work of the notice, not of time
    // running out.
    user->Buff().AddCityBuff(Model::ModifierTrait::ProtectCity,
                             std::make_shared<Model::SimpleQueue>(
                                 0, now, DateTime(now.Ticks() + 3600 * TimeSpan::TicksPerSecond)));
    std::vector<Model::ModifierTrait> cleared;
    game->Buff().ClearQueue = [&](Model::ModifierTrait trait) { cleared.push_back(trait); };
    front->Notice(Notices::Buff::RemoveBuff, static_cast<int32_t>(Model::ModifierTrait::ProtectCity));
    Frame();
    EXPECT_FALSE(user->Buff().CityBuffs().ContainsKey(Model::ModifierTrait::ProtectCity));
    // The client answers the notice with a removal request of its own, naming the same trait.
    ASSERT_EQ(1u, front->To(Routes::Preference::RemoveBuff).size());
    EXPECT_EQ(static_cast<int32_t>(Model::ModifierTrait::ProtectCity), front->Last().Arg<int32_t>(0));
    EXPECT_EQ(std::vector<Model::ModifierTrait>{Model::ModifierTrait::ProtectCity}, cleared);
    // The handler refers to the local vector, so it is taken off once the check is done.
    game->Buff().ClearQueue = nullptr;

    int finished = 0;
    game->Buff().BuffFinish += [&](void* sender, EventArgs<>&) {
        EXPECT_EQ(&game->Buff(), sender);
        ++finished;
    };
    // The event is raised within the call, so the count is checked without a frame.
    game->Buff().FinishBuff(124);
    EXPECT_EQ(1, finished);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
