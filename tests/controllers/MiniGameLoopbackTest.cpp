// The card game against the local server over loopback: a player logged in through the server (a fresh
// player of the local world: an alley and a few chips) starts a round, bets and deals, and both sides agree
// on the chips, the hand and the payout by the tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "controllers/GameController.h"
#include "controllers/MiniGameController.h"
#include "core/scene/Scheduler.h"
#include "data/Building.h"
#include "data/BuildingTrait.h"
#include "data/CardgameHand.h"
#include "data/CardgameReward.h"
#include "engine/GameObject.h"
#include "model/records/LoginResult.h"
#include "model/user/Hand.h"
#include "model/user/MiniGameDealResponse.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "net/connection/NetController.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/MotorTest.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace std::chrono_literals;
using Client::Controller::GameController;
using MiniGame::FiveCardDraw::Card;
using MiniGame::FiveCardDraw::Hand;

constexpr int32_t Chip = 1700003;

// Compares two copies of one player: the client's, reached through the hub, and the server's, read
// through Kept or OnServer. Each test first brings both to the same chips, plays through real
// requests and then checks that the copies still agree.
class MiniGameLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-cards");
        // A fatal failure inside LogIn leaves only LogIn itself. Without this return the set-up
        // would go on to read a server player that may not be there.
        if (HasFatalFailure()) return;
        ASSERT_GT(KeptChips(), 0) << "a fresh local player holds chips";
        bool alley = false;
        // Looks for the alley by the trait of each building's table row, not by a fixed id, so
        // that its level does not matter. Buildings without a row are passed over.
        for (const auto& [key, id] : hub->CurrentUser()->City().Buildings())
            if (const auto row = Model::Building::Get(id))
                alley = alley || row->Trait() == Model::BuildingTrait::Alleys;
        ASSERT_TRUE(alley) << "a fresh local player has an alley";
    }
    // The same chips on both sides.
    void GiveChips(int32_t count) {
        // Both copies get the same grant because the client checks the stake against its own chips
        // before sending, and the server keeps its own count.
        OnBothCopies([count](Model::User& side) { side.Inventory().AddItem(Chip, count); });
    }
    static int32_t Chips(Model::User& user) { return user.Inventory().GetItemCount(Chip); }
    int32_t KeptChips() {
        return Kept([&] { return Chips(*serverPlayer); });
    }
};

TEST_F(MiniGameLoopbackTest, ARoundIsDealtAndPaidByTheTables) {
    GiveChips(10);
    // The baseline is read after the grant, since the fresh player's own chips are not a fixed
    // number. Later checks are relative to it.
    const int32_t chips = KeptChips();
    EXPECT_EQ(Chips(*hub->CurrentUser()), chips);
    auto& controller = hub->MiniGame();
    bool started = false;
    controller.Start([&] { started = true; });
    ASSERT_TRUE(RunUntil([&] { return started; }));
    const int32_t reward = hub->CurrentUser()->MiniGame().RewardItemID();
    const auto& rewards = Model::CardgameReward::All();
    EXPECT_TRUE(
        std::any_of(rewards.begin(), rewards.end(), [&](const auto& row) { return row->ItemID() == reward; }))
        << "the reward item comes from the table: " << reward;

    bool bet = false;
    controller.Betting(3, [&] { bet = true; });
    ASSERT_TRUE(RunUntil([&] { return bet; }));
    const auto& drawn = hub->CurrentUser()->MiniGame().DrawnDeck();
    ASSERT_TRUE(drawn);
    // The cards are copied now, because the deal replaces the user's deck and the first hand is
    // needed afterwards for comparison.
    const std::vector<Card> first(drawn->begin(), drawn->end());
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(Chips(*hub->CurrentUser()), chips - 3);

    // Read after the bet, so the stake is already gone if the reward happens to be chips. With 13
    // chips and a stake of 3 this would be 10, and the payout is added to that.
    const int32_t heldBefore = hub->CurrentUser()->Inventory().GetItemCount(reward);
    std::shared_ptr<Model::UserComponents::MiniGameDealResponse> dealt;
    // The list holds the positions of the cards to drop, counted from 0. Positions 0 and 3 are
    // replaced, and 1, 2 and 4 keep their cards.
    controller.Deal({0, 3}, [&](const auto& reply) { dealt = reply; });
    ASSERT_TRUE(RunUntil([&] { return dealt != nullptr; }));
    ASSERT_TRUE(dealt->DealResult());
    const std::vector<Card> final = *dealt->DealResult();
    ASSERT_EQ(final.size(), 5u);
    for (std::size_t at : {1u, 2u, 4u})
        EXPECT_EQ(final[at], first[at]) << "a held card stays at " << at;
    // A replacement may not equal any card of the first hand, the two dropped ones included.
    for (std::size_t at : {0u, 3u})
        EXPECT_EQ(std::count(first.begin(), first.end(), final[at]), 0) << "a replacement is a new card";
    const auto row = Model::CardgameHand::Get(Hand::GetRank(final));
    ASSERT_TRUE(row);
    // A multiplying row pays its factor times the stake of 3, other rows pay the factor alone: a
    // factor of 2 gives 6 or 2.
    const int32_t amount = row->IsMultiply() ? row->Factor() * 3 : row->Factor();
    EXPECT_EQ(dealt->GainedReward(), (std::pair{reward, amount}));
    EXPECT_EQ(hub->CurrentUser()->Inventory().GetItemCount(reward), heldBefore + amount);
    OnServer([&] {
        EXPECT_EQ(serverPlayer->Inventory().GetItemCount(reward),
                  hub->CurrentUser()->Inventory().GetItemCount(reward));
        // The stake is spent; a round may also pay out in chips (they are one of the table's rewards).
        EXPECT_EQ(Chips(*serverPlayer), chips - 3 + (reward == Chip ? amount : 0));
        EXPECT_EQ(serverPlayer->MiniGame().BetChips(), 0);
    });
    EXPECT_EQ(errors, 0);
}

// Both calls pass the client and are refused by the server, which shows as a raised error count
// and a callback that never runs.
TEST_F(MiniGameLoopbackTest, TheServerRefusesADealWithoutABetAndAStakeOffTheLadder) {
    GiveChips(5);
    const int32_t chips = KeptChips();
    bool dealt = false;
    hub->MiniGame().Deal({}, [&](const auto&) { dealt = true; });
    ASSERT_TRUE(RunUntil([&] { return errors > 0; }));
    EXPECT_FALSE(dealt);
    // Set back to 0, or the wait after the bet would end at once on the error of the deal.
    errors = 0;
    bool bet = false;
    // At least 5 chips are held, so a stake of 2 is not refused for lack of chips. The amount
    // itself is what the server rejects, while the other test's stake of 3 is taken.
    hub->MiniGame().Betting(2, [&] { bet = true; });
    ASSERT_TRUE(RunUntil([&] { return errors > 0; }));
    EXPECT_FALSE(bet);
    EXPECT_EQ(KeptChips(), chips) << "nothing was taken";
    EXPECT_EQ(Chips(*hub->CurrentUser()), chips);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
