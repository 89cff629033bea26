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

private:
    std::vector<Card> deck;
    std::vector<Card> drawn;
};

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
