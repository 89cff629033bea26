/*
 * Drives the card game's client controller against a recording front instead of a server. A test
 * makes a call, looks at what was recorded as sent, hands in an answer and runs a frame, and then
 * checks the logged-in user's chips, stake and hand. Calls with nothing to answer them must leave
 * the user untouched, so several tests check the state both before and after the reply. The last
 * tests turn to the chips event, which polls the same user, and to the ranking of hands in chat.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controllers/ChatController.h"
#include "controllers/MiniGameChipsEvent.h"
#include "controllers/MiniGameController.h"
#include "data/Building.h"
#include "model/user/GameStatistics.h"
#include "model/user/MiniGameDealResponse.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/ControllerFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::MiniGameChipsEvent;
using Client::Controller::MiniGameController;
using MiniGame::FiveCardDraw::Card;
using Model::UserComponents::MiniGameDealResponse;
using Suit = Card::SuitTrait;
using Rank = Card::RankTrait;

// Chips are an ordinary inventory item, so they are granted, counted and taken by this id like
// other items.
constexpr int32_t Chip = 1700003;
constexpr int32_t RewardItem = 1500001;

// Five different ranks in mixed suits, with no jack between the ten and the queen, so the hand
// makes no pair, straight or flush. The deal test relies on this when it expects the hand to be
// counted as NoPair.
std::vector<Card> FirstHand() {
    return {{Suit::Cavalry, Rank::Ace},
            {Suit::Gunner, Rank::Ten},
            {Suit::Infantry, Rank::Queen},
            {Suit::Mage, Rank::King},
            {Suit::Mage, Rank::Two}};
}

class MiniGameControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
    }
    MiniGameController& Controller() { return game->MiniGame(); }
    int32_t Chips() { return user->Inventory().GetItemCount(Chip); }
    void GiveChips(int32_t count) { user->Inventory().AddItem(Chip, count); }
    // Bets and answers with the first hand.
    void Bet(int32_t chips) {
        // The chips must be given beforehand: a stake that is not held is refused before sending,
        // and Last() would then not be this bet. The final Clear() leaves the record empty, so
        // that a following deal is the only call a test finds.
        Controller().Betting(chips, nullptr);
        front->Reply(front->Last(), std::any(FirstHand()));
        Frame();
        front->Clear();
    }

    std::shared_ptr<Model::User> user;
};

TEST_F(MiniGameControllerTest, StartStoresTheRoundsRewardItem) {
    int called = 0;
    Controller().Start([&] { ++called; });
    ASSERT_EQ(front->To(Routes::MiniGame::Start).size(), 1u);
    EXPECT_EQ(user->MiniGame().RewardItemID(), 0) << "nothing changes before the answer";
    front->Reply(front->Last(), std::any(int32_t{RewardItem}));
    Frame();
    EXPECT_EQ(user->MiniGame().RewardItemID(), RewardItem);
    EXPECT_EQ(called, 1);
}

// Five chips with a stake of 3 stay at 5 while the request is open and drop to 2 once the answer
// is handled.
TEST_F(MiniGameControllerTest, ABetTakesTheStakeAndStoresTheFirstHand) {
    GiveChips(5);
    int called = 0;
    Controller().Betting(3, [&] { ++called; });
    const auto calls = front->To(Routes::MiniGame::Betting);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Arg<int32_t>(0), 3);
    EXPECT_EQ(Chips(), 5) << "nothing changes before the answer";
    front->Reply(calls[0], std::any(FirstHand()));
    Frame();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Chips(), 2);
    EXPECT_EQ(user->MiniGame().BetChips(), 3);
    ASSERT_TRUE(user->MiniGame().DrawnDeck());
    // The drawn deck is its own container type, so its cards are copied into a vector to compare
    // them, order included.
    EXPECT_EQ(std::vector<Card>(user->MiniGame().DrawnDeck()->begin(), user->MiniGame().DrawnDeck()->end()),
              FirstHand());
}

// Two limits are checked on the client: a stake above the chips held (3 with 2 held) and a stake
// of 0. Neither may reach the front or change the chips.
TEST_F(MiniGameControllerTest, AStakeNotHeldIsRefusedBeforeItIsSent) {
    GiveChips(2);
    ExpectRefusedUnsent(
        ExceptionCode::GeneralInsufficientChip, [&] { Controller().Betting(3, nullptr); },
        "three chips with two held");
    ExpectRefusedUnsent(
        ExceptionCode::GeneralInsufficientChip, [&] { Controller().Betting(0, nullptr); },
        "a stake of nothing");
    EXPECT_EQ(Chips(), 2);
}

TEST_F(MiniGameControllerTest, AHandDealtAfterTheChipsWereSpentMeanwhileIsKept) {
    GiveChips(3);
    Controller().Betting(3, nullptr);
    // A negative count takes items away: 1 chip is left when the answer to the bet of 3 arrives.
    // The stake is then taken down to 0 and not to -2, and the hand must still be stored.
    user->Inventory().AddItem(Chip, -2); // spent elsewhere while the bet was on its way
    front->Reply(front->Last(), std::any(FirstHand()));
    EXPECT_NO_THROW(Frame());
    EXPECT_EQ(Chips(), 0) << "the server took the stake: nothing is left";
    ASSERT_TRUE(user->MiniGame().DrawnDeck());
    EXPECT_EQ(user->MiniGame().DrawnDeck()->Count(), 5);
    EXPECT_EQ(user->MiniGame().BetChips(), 3);
}

TEST_F(MiniGameControllerTest, ADealPaysCountsTheHandAndEndsTheRound) {
    GiveChips(1);
    Bet(1);
    // No card dropped: an empty list; the final hand is ranked NoPair.
    std::shared_ptr<MiniGameDealResponse> received;
    Controller().Deal({}, [&](const auto& reply) { received = reply; });
    const auto calls = front->To(Routes::MiniGame::Deal);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].Arg<std::vector<int32_t>>(0).empty());
    auto reply = std::make_shared<MiniGameDealResponse>(std::make_shared<std::vector<Card>>(FirstHand()),
                                                        std::pair{RewardItem, 4});
    front->Reply(calls[0], std::any(reply));
    Frame();
    EXPECT_EQ(received, reply);
    EXPECT_EQ(user->Inventory().GetItemCount(RewardItem), 4);
    EXPECT_EQ(user->Statistics().Get(Model::GameStatistics::PlayCardGame), 1);
    // The second argument selects one counter per hand rank, NoPair being 9. The neighbouring
    // counter is checked as well, to show that just the dealt rank was raised.
    EXPECT_EQ(user->Statistics().Get(Model::GameStatistics::HandCardGame, 9), 1) << "NoPair counted";
    EXPECT_EQ(user->Statistics().Get(Model::GameStatistics::HandCardGame, 8), 0);
    // The stake going back to 0 marks the end of the round. The hand is no sign of it, because it
    // remains after the deal.
    EXPECT_EQ(user->MiniGame().BetChips(), 0);
    EXPECT_EQ(user->MiniGame().DrawnDeck()->Count(), 5) << "the final hand stays";
}

// Here the bet passes the local check and is sent, and the refusal comes back as the answer. Since
// the stake is taken on success alone, there is nothing to give back.
TEST_F(MiniGameControllerTest, AnErrorAnswerLeavesTheStateAsItWas) {
    GiveChips(2);
    Controller().Betting(1, [] { FAIL() << "no callback on an error"; });
    front->ReplyError(front->Last(), ExceptionCode::GeneralInsufficientChip);
    Frame();
    EXPECT_EQ(Chips(), 2);
    EXPECT_EQ(user->MiniGame().BetChips(), 0);
}

// UpdateExpire() compares the present state with the last one seen, and returns true and raises
// the callback when they differ. The three recorded values therefore come from the creation, the
// first chip and the last chip spent.
TEST_F(MiniGameControllerTest, TheChipsEventFollowsTheChipsAndTheAlleysUnlockLevel) {
    std::vector<bool> changes;
    // Level 1 unlocks the castle's own building; the trading port needs castle level 2.
    auto open = Model::Building::GetFirstLevel(1100100);
    auto locked = Model::Building::GetFirstLevel(1010300);
    ASSERT_TRUE(open && locked);
    ASSERT_EQ(locked->UnlockCityLevel(), 2);
    // The event gets a function that yields the user, not the user itself, and calls it when it
    // needs the chips and the castle level.
    const auto source = [this] { return user.get(); };

    MiniGameChipsEvent event(
        open, [&](bool playable) { changes.push_back(playable); }, source);
    EXPECT_EQ(changes, std::vector<bool>{false}) << "raised once on creation";
    EXPECT_FALSE(event.UpdateExpire());
    GiveChips(1);
    EXPECT_TRUE(event.UpdateExpire());
    EXPECT_TRUE(event.Playable());
    EXPECT_FALSE(event.UpdateExpire()) << "no change, no report";
    user->Inventory().ConsumeChips(1);
    EXPECT_TRUE(event.UpdateExpire()) << "the last chip spent: not playable from the next check";
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));

    // A chip is given again so that the castle level is the one condition left to fail: the user
    // is at level 1 and the building needs 2.
    GiveChips(1);
    MiniGameChipsEvent below(locked, nullptr, source);
    EXPECT_FALSE(below.Playable()) << "chips held, castle below the unlock level";
}

TEST_F(MiniGameControllerTest, ChatCardLinesAreRankedByTheRules) {
    // RankHand is a callable that has to be set before chat can use it, so this is asserted before
    // the call.
    ASSERT_TRUE(game->Chat().RankHand);
    // The ace counts as the low card here, below the two, and the suits are mixed so that the hand
    // is a plain straight.
    const std::vector<Card> straight = {{Suit::Cavalry, Rank::Ace},
                                        {Suit::Gunner, Rank::Two},
                                        {Suit::Mage, Rank::Three},
                                        {Suit::Mage, Rank::Four},
                                        {Suit::Mage, Rank::Five}};
    EXPECT_EQ(game->Chat().RankHand(straight), Model::HandRankTrait::Straight);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
