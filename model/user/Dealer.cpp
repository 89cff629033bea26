#include "model/user/Dealer.h"

#include <algorithm>

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {

Dealer::Dealer() {
    deck.reserve(static_cast<std::size_t>(Card::SuitCount * Card::RankCount));
    for (int32_t suit = 0; suit < Card::SuitCount; ++suit) {
        for (int32_t rank = 1; rank <= Card::RankCount; ++rank)
            deck.emplace_back(static_cast<Card::SuitTrait>(suit), static_cast<Card::RankTrait>(rank));
    }
}

Dealer::Dealer(const std::vector<Card>& drawnDeck) : Dealer() {
    const auto valid =
        std::count_if(drawnDeck.begin(), drawnDeck.end(), [](const Card& card) { return card.IsValid(); });
    if (valid != HandSize) return;
    drawn = drawnDeck;
    for (const Card& card : drawnDeck) {
        const auto found = std::find(deck.begin(), deck.end(), card);
        if (found != deck.end()) deck.erase(found);
    }
}

} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw
