#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/List.h"
#include "model/user/Card.h"
#include "model/user/Dealer.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The card mini game between requests: the cards dealt, the reward item on offer, the chips bet and the
// dealer that continues a dealt hand. The dealer is built here at login, never received.
class UserMiniGameComponent : public UserComponent<UserMiniGameComponent> {
public:
    static constexpr std::string_view TypeName = "UserMiniGameComponent";
    using Card = MiniGame::FiveCardDraw::Card;
    using CardList = List<Card>;

    UserMiniGameComponent() = default;
    explicit UserMiniGameComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() { SetDealer(); }
    void SetStartingValues() {}

    // Null until the decoder or a deal fills it.
    const std::shared_ptr<CardList>& DrawnDeck() const { return drawnDeck; }
    void SetDrawnDeck(std::shared_ptr<CardList> value) { drawnDeck = std::move(value); }
    int32_t RewardItemID() const { return rewardItemID; }
    void SetRewardItemID(int32_t value) { rewardItemID = value; }
    int32_t BetChips() const { return betChips; }
    void SetBetChips(int32_t value) { betChips = value; }
    const std::shared_ptr<MiniGame::FiveCardDraw::Dealer>& Dealer() const { return dealer; }
    void SetDealer(std::shared_ptr<MiniGame::FiveCardDraw::Dealer> value) { dealer = std::move(value); }

    // A hand of exactly five dealt cards is continued; anything else starts over with a full deck and an
    // empty hand.
    void SetDealer();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("drawnDeck", self.drawnDeck);
        v("rewardItemID", self.rewardItemID);
        v("betChips", self.betChips);
    }

    std::shared_ptr<CardList> drawnDeck;
    int32_t rewardItemID = 0;
    int32_t betChips = 0;

private:
    std::shared_ptr<MiniGame::FiveCardDraw::Dealer> dealer;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
