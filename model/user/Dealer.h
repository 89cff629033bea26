#pragma once

#include <cstdint>
#include <vector>

#include "model/user/Card.h"

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {

// The dealer of one five-card draw: the cards left in the deck and the hand already dealt. The mini-game
// state rebuilds it at login, so a hand dealt before is continued with those cards out of the deck.
class Dealer {
public:
    static constexpr int32_t HandSize = 5;

    // A full deck, suit by suit and Ace to King within each, and no hand.
    Dealer();
    // A full deck; when exactly HandSize cards of `drawnDeck` are valid, the hand continues with a copy of
    // `drawnDeck` and those cards leave the deck. Any other hand leaves the dealer fresh.
    explicit Dealer(const std::vector<Card>& drawnDeck);

    const std::vector<Card>& Deck() const { return deck; }
    const std::vector<Card>& Drawn() const { return drawn; }

    // A suit of the four and a rank from Ace to King.
    static bool Validate(const Card& card) { return card.IsValid(); }

    // Every drawn card back to the deck, then a shuffle.
    void Reset();
    void WithdrawAll(const std::vector<Card>& cards);
    // The card leaves the hand (when there) and goes to the end of the deck (unless already in it).
    void Withdraw(const Card& card);
    // A new order of the deck from a generator seeded by the clock (a stable sort of one random key per
    // card).
    void Shuffle();

    // A hand of exactly five already out is dealt again unchanged; otherwise the deck is reset and `count`
    // cards are dealt from its front (none for a count of 0 or less).
    std::vector<Card> GetFirstHand(int32_t count);
    // One replacement per given card from the front of the deck, then the given cards go back to the deck's
    // end: an exchanged card never comes back as its own replacement.
    std::vector<Card> Exchange(const std::vector<Card>& cards);

private:
    std::vector<Card> Deal(int32_t count);

    std::vector<Card> deck;
    std::vector<Card> drawn;
};

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
