#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/user/Card.h"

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

} // namespace Tarnwick::Skarvo::Model::UserComponents
