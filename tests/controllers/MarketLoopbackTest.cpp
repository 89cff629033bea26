// The markets and the finder against the local server over loopback: a bid is taken or refused by the
// model's rules with both sides agreeing on the gold, a trade at the port refills its slot on both sides,
// opening the port starts the day's redraws on both sides, and repeated finder searches step through the
// sample world's sites until they are all shown.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "controllers/AuctionController.h"
#include "controllers/BarterController.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "model/user/AuctionStatus.h"
#include "model/user/User.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Coordinate.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::Coordinate;

class MarketLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-markets");
    }
    void GoldOnBothSides(int32_t gold) {
        OnBothCopies([gold](Model::User& user) {
            auto& inventory = user.Inventory();
            inventory.PayGold(inventory.Gold(), true, false);
            inventory.DepositGold(gold, 0);
        });
    }
    int32_t KeptGold() {
        return Kept([&] { return serverPlayer->Inventory().Gold(); });
    }
};

TEST_F(MarketLoopbackTest, ABidIsTakenByTheRulesAndTooLittleGoldIsRefused) {
    Client::Controller::AuctionController::StatusList copy;
    bool listed = false;
    hub->Auction().GetAuctions([&](const auto* list) {
        if (list != nullptr) copy = *list;
        listed = true;
    });
    ASSERT_TRUE(RunUntil([&] { return listed; }));
    ASSERT_FALSE(copy.empty());
    const auto target = copy.front();
    const int32_t price = target->MinimumBiddingPrice();

    GoldOnBothSides(price - 1);
    bool answered = false;
    hub->Auction().Bid(target->ID(), price, [&](bool, const auto&) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return errors > 0; })) << "1005 from the server";
    EXPECT_FALSE(answered);
    errors = 0;

    GoldOnBothSides(price + 50);
    std::optional<bool> won;
    std::shared_ptr<Model::AuctionStatus> status;
    hub->Auction().Bid(target->ID(), price, [&](bool success, const auto& answer) {
        won = success;
        status = answer;
    });
    ASSERT_TRUE(RunUntil([&] { return won.has_value(); }));
    EXPECT_TRUE(*won);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->UserID(), hub->CurrentUser()->ID());
    EXPECT_EQ(status->CurrentPrice(), price);
    EXPECT_EQ(hub->CurrentUser()->Inventory().Gold(), 50);
    EXPECT_EQ(KeptGold(), 50);
}

// The gold spent on the screen while the bid is under way (the bid's answer comes after the local gold fell
// below the price): the server's answer stands, the bid is counted and the screen hears of it, and the local
// gold goes to 0, never below.
TEST_F(MarketLoopbackTest, ABidAnsweredAfterTheLocalGoldFellBelowItsPriceIsStillTaken) {
    Client::Controller::AuctionController::StatusList copy;
    bool listed = false;
    hub->Auction().GetAuctions([&](const auto* list) {
        if (list != nullptr) copy = *list;
        listed = true;
    });
    ASSERT_TRUE(RunUntil([&] { return listed; }));
    ASSERT_FALSE(copy.empty());
    const auto target = copy.front();
    const int32_t price = target->MinimumBiddingPrice();
    GoldOnBothSides(price);
    auto& statistics = hub->CurrentUser()->Statistics();
    const int64_t bids = statistics.Get(Model::GameStatistics::ParticipateBidding);
    std::optional<bool> won;
    hub->Auction().Bid(target->ID(), price, [&](bool success, const auto&) { won = success; });
    hub->CurrentUser()->Inventory().PayGold(10, false, false);
    ASSERT_TRUE(RunUntil([&] { return won.has_value() || errors > 0; }));
    EXPECT_EQ(errors, 0);
    ASSERT_TRUE(won.has_value()) << "the screen hears of the bid";
    EXPECT_TRUE(*won);
    EXPECT_EQ(hub->CurrentUser()->Inventory().Gold(), 0);
    EXPECT_EQ(KeptGold(), 0);
    EXPECT_EQ(statistics.Get(Model::GameStatistics::ParticipateBidding), bids + 1) << "the bid counts";
}

TEST_F(MarketLoopbackTest, ATradeRefillsItsSlotOnBothSides) {
    auto& mine = hub->CurrentUser()->Barter();
    ASSERT_GT(mine.BarterItemIds().Count(), 0);
    const auto keptFirst = [&] { return Kept([&] { return serverPlayer->Barter().BarterItemIds()[0]; }); };
    ASSERT_EQ(mine.BarterItemIds()[0], keptFirst());
    OnBothCopies([](Model::User& user) {
        user.Inventory().Resource().SetFood(100000);
        user.Inventory().Resource().SetWood(100000);
        user.Inventory().Resource().SetIron(100000);
        user.Inventory().Resource().SetMana(100000);
        user.Inventory().DepositGold(10000, 0);
        // The slot's offer is drawn at random, in any of the trade's currencies: each is held, so that any
        // offer can be paid.
        user.Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Medal, 1000);
    });
    hub->Barter().Buy(0);
    EXPECT_EQ(mine.BarterItemIds()[0], 0) << "empty until the server refills it";
    ASSERT_TRUE(RunUntil([&] { return mine.BarterItemIds()[0] != 0; }));
    EXPECT_EQ(mine.BarterItemIds()[0], keptFirst());
    EXPECT_EQ(hub->CurrentUser()->Inventory().Resource().Food(),
              Kept([&] { return serverPlayer->Inventory().Resource().Food(); }));
}

// Opening the port asks for the day's pick and counts the free redraws, which starts the day's counters on
// the client's copy (its refresh time the next day boundary): the server's copy starts them at that step.
TEST_F(MarketLoopbackTest, OpeningThePortStartsTheDaysRedrawsOnBothCopies) {
    auto& mine = hub->CurrentUser()->Barter();
    const auto keptRefresh = [&] {
        return Kept([&] { return serverPlayer->Barter().FreeTicketRefreshTime().Ticks(); });
    };
    ASSERT_EQ(mine.FreeTicketRefreshTime().Ticks(), keptRefresh());
    const int64_t before = mine.FreeTicketRefreshTime().Ticks();
    hub->Barter().ReplaceDailyPickBarterItem();
    const int32_t free = mine.FreeTicketCount(); // the port's redraw buttons
    ASSERT_NE(mine.FreeTicketRefreshTime().Ticks(), before) << "the login's copy had not started the day";
    ASSERT_TRUE(RunUntil([&] { return keptRefresh() != before; })) << "the server's copy started the day too";
    EXPECT_EQ(keptRefresh(), mine.FreeTicketRefreshTime().Ticks());
    EXPECT_EQ(Kept([&] { return serverPlayer->Barter().FreeTicketCount(); }), free);
    EXPECT_EQ(errors, 0);
}

TEST_F(MarketLoopbackTest, RepeatedSearchesStepThroughTheSitesUntilAllWereShown) {
    std::vector<int32_t> history;
    std::vector<Coordinate> found;
    for (int i = 0; i < 3; ++i) {
        std::optional<Coordinate> answer;
        hub->World().FindTile(Tools::LocalWorldAreas::FarmFamily, history,
                              [&](Coordinate at) { answer = at; });
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        ASSERT_NE(*answer, Coordinate::Invalid());
        for (const Coordinate& earlier : found)
            EXPECT_NE(*answer, earlier) << "a shown site is not answered again";
        found.push_back(*answer);
        history.push_back(answer->ToInt());
    }
    // The first answer is the site in the player's own area.
    const Coordinate castle = hub->CurrentUser()->World().CityLocation();
    EXPECT_EQ(found[0].X / 20, castle.X / 20);
    EXPECT_EQ(found[0].Y / 20, castle.Y / 20);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
