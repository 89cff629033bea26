#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/user/Card.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Model::UserComponents {

// The server's answer to a deal of the card mini game: the final hand and what it won.
class MiniGameDealResponse {
public:
    static constexpr std::string_view TypeName = "MiniGameDealResponse";
    using Card = MiniGame::FiveCardDraw::Card;
    using CardArray = std::vector<Card>;
    // Item id and count.
    using RewardPair = std::pair<int32_t, int32_t>;

    MiniGameDealResponse() = default;
    MiniGameDealResponse(std::shared_ptr<CardArray> dealResult, RewardPair gainedReward)
        : dealResult(std::move(dealResult)), gainedReward(gainedReward) {}

    // The five cards after the deal; null when the message carried none.
    const std::shared_ptr<CardArray>& DealResult() const { return dealResult; }
    const RewardPair& GainedReward() const { return gainedReward; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("dealResult", self.dealResult);
        v("gainedReward", self.gainedReward);
    }

    std::shared_ptr<CardArray> dealResult;
    RewardPair gainedReward{0, 0};
};

// A deal's outcome taken on the player, the one rule the client's copy (on the answer) and the server's
// take: the reward item added, the final hand counted in the statistics and kept as the drawn deck, and
// the stake spent.
void TakeDeal(User& user, const std::vector<MiniGame::FiveCardDraw::Card>& hand,
              MiniGameDealResponse::RewardPair reward);

} // namespace Tarnwick::Skarvo::Model::UserComponents
