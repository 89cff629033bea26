/*
 * Ranks five-card hands and checks how a dealer moves cards between deck and hand. A rank depends
 * on which cards are held, not on their order, so the sample hands are tried in every permutation.
 * The dealer splits 52 cards into a deck and a drawn hand, and an exchange returns as many cards
 * as it draws. A dealer can also be built from a saved hand, and asking it for the first hand must
 * then not deal again.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/user/Card.h"
#include "model/user/Dealer.h"
#include "model/user/Hand.h"

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {
namespace {

using Suit = Card::SuitTrait;
using Rank = Card::RankTrait;
using HandRank = Hand::RankTrait;

// A hand written as rank numbers and suit numbers: "C" Cavalry, "G" Gunner, "I" Infantry, "M" Mage.
std::vector<Card> Cards(std::initializer_list<std::pair<int32_t, char>> cards) {
    std::vector<Card> hand;
    for (const auto& [rank, suit] : cards) {
        const Suit s = suit == 'G'   ? Suit::Gunner
                       : suit == 'I' ? Suit::Infantry
                       : suit == 'M' ? Suit::Mage
                                     : Suit::Cavalry;
        hand.emplace_back(s, static_cast<Rank>(rank));
    }
    return hand;
}

// The name goes into the failure message together with the order of the cards.
struct RankCase {
    const char* name;
    std::vector<Card> cards;
    HandRank rank;
};

TEST(HandTest, EveryOrderOfAHandHasTheSameRank) {
    // The Ace counts low in A-2-3-4-5 and high in 10-J-Q-K-A, but a run cannot wrap around it.
    // Q-K-A-2-3 is therefore no straight: mixed it is worth nothing, and in one suit it is a plain
    // flush.
    const std::vector<RankCase> cases = {
        {"A-2-3-4-5 mixed", Cards({{1, 'C'}, {2, 'G'}, {3, 'C'}, {4, 'I'}, {5, 'M'}}), HandRank::Straight},
        {"A-2-3-4-5 one suit", Cards({{1, 'M'}, {2, 'M'}, {3, 'M'}, {4, 'M'}, {5, 'M'}}),
         HandRank::StraightFlush},
        {"10-J-Q-K-A one suit", Cards({{10, 'G'}, {11, 'G'}, {12, 'G'}, {13, 'G'}, {1, 'G'}}),
         HandRank::RoyalFlush},
        {"10-J-Q-K-A mixed", Cards({{10, 'G'}, {11, 'C'}, {12, 'G'}, {13, 'G'}, {1, 'G'}}),
         HandRank::Straight},
        {"Q-K-A-2-3 mixed", Cards({{12, 'G'}, {13, 'C'}, {1, 'G'}, {2, 'I'}, {3, 'G'}}), HandRank::NoPair},
        {"Q-K-A-2-3 one suit", Cards({{12, 'I'}, {13, 'I'}, {1, 'I'}, {2, 'I'}, {3, 'I'}}), HandRank::Flush},
        {"J-Q-K-A-2 one suit", Cards({{11, 'C'}, {12, 'C'}, {13, 'C'}, {1, 'C'}, {2, 'C'}}), HandRank::Flush},
        {"K-A-2-3-4 mixed", Cards({{13, 'C'}, {1, 'G'}, {2, 'C'}, {3, 'C'}, {4, 'C'}}), HandRank::NoPair},
        {"2-3-4-5-7 one suit", Cards({{2, 'M'}, {3, 'M'}, {4, 'M'}, {5, 'M'}, {7, 'M'}}), HandRank::Flush},
        {"5-6-7-8-9 one suit", Cards({{5, 'M'}, {6, 'M'}, {7, 'M'}, {8, 'M'}, {9, 'M'}}),
         HandRank::StraightFlush},
        {"four Kings and an Ace", Cards({{13, 'C'}, {13, 'G'}, {13, 'I'}, {13, 'M'}, {1, 'C'}}),
         HandRank::FourOfAKind},
        {"three Fives, two Nines", Cards({{5, 'C'}, {5, 'G'}, {5, 'I'}, {9, 'M'}, {9, 'C'}}),
         HandRank::FullHouse},
        {"three Fives, Nine, Jack", Cards({{5, 'C'}, {5, 'G'}, {5, 'I'}, {9, 'M'}, {11, 'C'}}),
         HandRank::ThreeOfAKind},
        {"two Fives, two Nines, Jack", Cards({{5, 'C'}, {5, 'G'}, {9, 'I'}, {9, 'M'}, {11, 'C'}}),
         HandRank::TwoPair},
        {"two Fives, three singles", Cards({{5, 'C'}, {5, 'G'}, {8, 'I'}, {9, 'M'}, {11, 'C'}}),
         HandRank::OnePair},
        {"mixed singles", Cards({{2, 'C'}, {5, 'G'}, {8, 'I'}, {9, 'M'}, {11, 'C'}}), HandRank::NoPair},
    };
    for (const RankCase& c : cases) {
        // The indices must start sorted, because next_permutation returns false after the last
        // arrangement and would skip those that come before another start.
        std::vector<int> order = {0, 1, 2, 3, 4};
        int permutations = 0;
        do {
            std::vector<Card> hand;
            for (int i : order)
                hand.push_back(c.cards[static_cast<std::size_t>(i)]);
            // ASSERT leaves the test at the first wrong order, so a broken case does not print up
            // to 120 failures.
            ASSERT_EQ(Hand::GetRank(hand), c.rank)
                << c.name << " in order " << order[0] << order[1] << order[2] << order[3] << order[4];
            ++permutations;
        } while (std::next_permutation(order.begin(), order.end()));
        // 5! = 120, which confirms that the loop went through all orders.
        EXPECT_EQ(permutations, 120);
    }
}

TEST(HandTest, AnythingButFiveCardsIsNoPair) {
    const auto four = Cards({{13, 'C'}, {13, 'G'}, {13, 'I'}, {13, 'M'}});
    // The first five of these six cards form a royal flush, and the four above are four of a kind,
    // so the size has to be judged before the cards.
    const auto six = Cards({{10, 'G'}, {11, 'G'}, {12, 'G'}, {13, 'G'}, {1, 'G'}, {2, 'G'}});
    EXPECT_EQ(Hand::GetRank(four), HandRank::NoPair);
    EXPECT_EQ(Hand::GetRank(six), HandRank::NoPair);
    EXPECT_EQ(Hand::GetRank({}), HandRank::NoPair);
    // The braces matter: with round brackets the statement would declare a variable named four
    // instead of building an object from it. A wrong size throws here, whereas GetRank answers
    // NoPair.
    EXPECT_THROW(Hand::PairIdentifier{four}, std::invalid_argument);
}

// Cards compare by value, so a copy taken from a hand matches its twin in the deck.
bool InDeck(const Dealer& dealer, const Card& card) {
    return std::find(dealer.Deck().begin(), dealer.Deck().end(), card) != dealer.Deck().end();
}

TEST(DealerTest, AHandAlreadyOutIsDealtAgainUnchanged) {
    const auto saved = Cards({{1, 'C'}, {10, 'G'}, {12, 'I'}, {13, 'M'}, {2, 'M'}});
    Dealer dealer(saved);
    // A copy, so that a reshuffle or a second deal would show up in the comparison.
    const std::vector<Card> deckBefore = dealer.Deck();
    EXPECT_EQ(dealer.GetFirstHand(5), saved);
    EXPECT_EQ(dealer.Deck(), deckBefore);
    EXPECT_EQ(dealer.Drawn(), saved);
}

TEST(DealerTest, AFreshHandIsDealtFromAShuffledFullDeck) {
    Dealer dealer;
    const auto hand = dealer.GetFirstHand(5);
    ASSERT_EQ(hand.size(), 5u);
    EXPECT_EQ(dealer.Drawn(), hand);
    // 52 - 5 = 47: the cards dealt have left the deck.
    EXPECT_EQ(dealer.Deck().size(), 47u);
    for (const Card& card : hand)
        EXPECT_FALSE(InDeck(dealer, card));
    EXPECT_TRUE(Dealer().GetFirstHand(0).empty());
}

TEST(DealerTest, ExchangedCardsGoToTheDeckEndAfterTheirReplacementsAreDrawn) {
    const auto saved = Cards({{1, 'C'}, {10, 'G'}, {12, 'I'}, {13, 'M'}, {2, 'M'}});
    Dealer dealer(saved);
    // Copied before the exchange, which takes these two cards from the front of the deck.
    const std::vector<Card> front(dealer.Deck().begin(), dealer.Deck().begin() + 2);
    const std::vector<Card> dropped = {saved[1], saved[3]};
    const auto replacements = dealer.Exchange(dropped);
    EXPECT_EQ(replacements, front);
    EXPECT_EQ(dealer.Drawn().size(), 5u);
    // Two cards out and two back in keep the size at 47.
    EXPECT_EQ(dealer.Deck().size(), 47u);
    const std::vector<Card> tail(dealer.Deck().end() - 2, dealer.Deck().end());
    // The dropped cards keep their order at the back, behind what was already in the deck.
    EXPECT_EQ(tail, dropped);
    for (const Card& card : replacements)
        EXPECT_FALSE(InDeck(dealer, card));
}

} // namespace
} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
