/*
 * Settles a finished card hand on the player: the reward goes to the inventory, the hand's rank to
 * the statistics, and the cards to the mini-game state, where the bet is cleared.
 */
#include "model/user/MiniGameDealResponse.h"

#include "data/Item.h"
#include "model/user/Hand.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "model/user/UserStatisticsComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void TakeDeal(User& user, const std::vector<MiniGame::FiveCardDraw::Card>& hand,
              MiniGameDealResponse::RewardPair reward) {
    const auto& [itemID, amount] = reward;
    // A reward with item 0, an amount below 1 or an unknown item is skipped without an error; the
    // hand is still counted and stored.
    if (itemID != 0 && amount > 0 && Item::Get(itemID)) user.Inventory().AddItem(itemID, amount);
    user.Statistics().PlayCardGameHand(static_cast<int32_t>(MiniGame::FiveCardDraw::Hand::GetRank(hand)));
    auto drawn = std::make_shared<UserMiniGameComponent::CardList>();
    for (const auto& card : hand)
        drawn->Add(card);
    user.MiniGame().SetDrawnDeck(std::move(drawn));
    user.MiniGame().SetBetChips(0);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
