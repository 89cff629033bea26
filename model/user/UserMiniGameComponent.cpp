/*
 * Rebuilds the dealer from the stored hand, or resets both together.
 */
#include "model/user/UserMiniGameComponent.h"

#include <vector>

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserMiniGameComponent::SetDealer() {
    using MiniGame::FiveCardDraw::Dealer;
    if (drawnDeck && drawnDeck->Count() == Dealer::HandSize) {
        std::vector<Card> hand;
        hand.reserve(Dealer::HandSize);
        for (const Card& card : *drawnDeck)
            hand.push_back(card);
        dealer = std::make_shared<Dealer>(hand);
        return;
    }
    dealer = std::make_shared<Dealer>();
    // A hand of another size, such as three cards, is dropped so that it cannot disagree with the
    // new dealer.
    drawnDeck = std::make_shared<CardList>();
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
