/*
 * Checks how a dealer is built from a hand of cards and how the user's mini game component
 * restores its dealer from the hand it holds. A hand goes in through SetDrawnDeck, and Setup on
 * the user or SetDealer on the component then builds the dealer, so the hand has to be in place
 * first. Five valid cards are taken as a game in progress; any other hand gives a full deck and an
 * empty hand. The card and dealer tests need no user, while the component tests work on a loaded
 * one.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/List.h"
#include "model/user/Card.h"
#include "model/user/Dealer.h"
#include "model/user/User.h"
#include "model/user/UserMiniGameComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

using MiniGame::FiveCardDraw::Card;
using MiniGame::FiveCardDraw::Dealer;
using Suit = Card::SuitTrait;
using Rank = Card::RankTrait;

// Five distinct valid cards. Tests compare Drawn() with this vector as a whole, so the order
// counts as well as the cards.
std::vector<Card> Hand() {
    return {{Suit::Cavalry, Rank::Ace},
            {Suit::Gunner, Rank::Ten},
            {Suit::Infantry, Rank::Queen},
            {Suit::Mage, Rank::King},
            {Suit::Mage, Rank::Two}};
}

bool InDeck(const Dealer& dealer, const Card& card) {
    return std::find(dealer.Deck().begin(), dealer.Deck().end(), card) != dealer.Deck().end();
}

TEST(CardTest, ValidCardsHaveOneOfTheFourSuitsAndARankFromAceToKing) {
    EXPECT_FALSE(Card().IsValid()); // the zero card
    EXPECT_TRUE(Card(Suit::Cavalry, Rank::Ace).IsValid());
    EXPECT_TRUE(Card(Suit::Mage, Rank::King).IsValid());
    EXPECT_FALSE(Card(Suit::Mage, static_cast<Rank>(14)).IsValid());
    // The suits take four consecutive values, so 4 and -1 are the nearest values outside them on
    // either side.
    EXPECT_FALSE(Card(static_cast<Suit>(4), Rank::Ace).IsValid());
    EXPECT_FALSE(Card(static_cast<Suit>(-1), Rank::Ace).IsValid());
}

TEST(DealerTest, FreshDeckRunsSuitBySuitFromAceToKing) {
    const Dealer dealer;
    ASSERT_EQ(52u, dealer.Deck().size());
    EXPECT_TRUE(dealer.Drawn().empty());
    // A card's index is 13 times its suit's place plus its rank's place, both from 0: index 13
    // opens the second suit and 3 * 13 + 12 = 51 is the last King.
    EXPECT_EQ(Card(Suit::Cavalry, Rank::Ace), dealer.Deck()[0]);
    EXPECT_EQ(Card(Suit::Cavalry, Rank::King), dealer.Deck()[12]);
    EXPECT_EQ(Card(Suit::Gunner, Rank::Ace), dealer.Deck()[13]);
    EXPECT_EQ(Card(Suit::Mage, Rank::King), dealer.Deck()[51]);
}

TEST(DealerTest, AHandOfFiveValidCardsContinuesAndAnyOtherStartsFresh) {
    const Dealer continued(Hand());
    EXPECT_EQ(Hand(), continued.Drawn());
    // The drawn cards leave the deck: 52 - 5 = 47.
    EXPECT_EQ(47u, continued.Deck().size());
    for (const Card& card : Hand())
        EXPECT_FALSE(InDeck(continued, card));

    auto four = Hand();
    four.pop_back();
    auto invalid = Hand();
    // The hand still has five cards here, so only the rank of 0 can make the dealer refuse it.
    invalid[2] = Card(Suit::Infantry, static_cast<Rank>(0));
    auto six = Hand();
    six.push_back(Card(Suit::Gunner, Rank::Jack));
    for (const auto& hand : {four, invalid, six, std::vector<Card>()}) {
        const Dealer fresh(hand);
        EXPECT_TRUE(fresh.Drawn().empty());
        EXPECT_EQ(52u, fresh.Deck().size());
    }
}

class UserMiniGameComponentTest : public ::testing::Test {
protected:
    void SetUp() override { user = Testing::UserBuilder().Loaded(); }
    UserMiniGameComponent& MiniGame() { return user->MiniGame(); }
    std::shared_ptr<List<Card>> Deck(const std::vector<Card>& cards) {
        return std::make_shared<List<Card>>(cards);
    }

    std::shared_ptr<User> user;
};

TEST_F(UserMiniGameComponentTest, LoginContinuesADealtHandOfFive) {
    const auto deck = Deck(Hand());
    MiniGame().SetDrawnDeck(deck);
    MiniGame().SetBetChips(30);
    user->Setup();

    ASSERT_NE(nullptr, MiniGame().Dealer());
    EXPECT_EQ(Hand(), MiniGame().Dealer()->Drawn());
    // This compares pointers: login has to keep the very list that was set, not an equal copy.
    EXPECT_EQ(deck, MiniGame().DrawnDeck());
    EXPECT_EQ(30, MiniGame().BetChips());
}

TEST_F(UserMiniGameComponentTest, WithoutAHandOfFiveLoginStartsFreshWithAnEmptyHand) {
    auto four = Hand();
    four.pop_back();
    // A missing list and one that is a card short end alike: the component then holds an empty
    // list, not null.
    for (const auto& deck : {std::shared_ptr<List<Card>>(), Deck(four)}) {
        MiniGame().SetDrawnDeck(deck);
        MiniGame().SetDealer();
        ASSERT_NE(nullptr, MiniGame().Dealer());
        EXPECT_EQ(52u, MiniGame().Dealer()->Deck().size());
        ASSERT_NE(nullptr, MiniGame().DrawnDeck());
        EXPECT_EQ(0, MiniGame().DrawnDeck()->Count());
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
