/*
 * Sends the three requests of a card round and writes each answer into the player's mini-game
 * state. Start stores the reward item, Betting stores the stake and the first hand and takes the
 * chips, and Deal settles the hand and ends the round. The player is looked up again inside each
 * completion, because the logged-in player may be gone when the answer arrives.
 */
#include "controllers/MiniGameController.h"

#include <algorithm>
#include <string>

#include "app/scenes/SceneHelper.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/List.h"
#include "core/Logger.h"
#include "data/Item.h"
#include "model/user/Hand.h"
#include "model/user/MiniGameDealResponse.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "net/codec/CardCodecs.h"
#include "net/codec/CityQueueCodecs.h"

namespace Tarnwick::Skarvo::Client::Controller {

using MiniGame::FiveCardDraw::Hand;

Model::User* MiniGameController::User() const {
    return game.CurrentUser().get();
}

// Counts 0 without a player, so a bet then fails before it is sent.
int32_t MiniGameController::Chips() const {
    Model::User* user = User();
    return user != nullptr ? user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Chip) : 0;
}

void MiniGameController::Start(std::function<void()> callback) {
    auto request = Wire::Request(game.Net(), Routes::MiniGame::Start);
    Wire::OnComplete<int32_t>(
        request, [this, callback = Wire::Caller(request, std::move(callback))](int32_t rewardItemID) {
            if (Model::User* user = User()) user->MiniGame().SetRewardItemID(rewardItemID);
            if (callback) callback();
        });
}

// A stake below 1 fails with the same code as a stake above the chips held.
void MiniGameController::Betting(int32_t betChips, std::function<void()> callback) {
    // The stake is checked before it is sent: once the server has taken it, the dealt hand must be kept.
    if (betChips < 1 || Chips() < betChips) Fail(ExceptionCode::GeneralInsufficientChip);
    auto request = Wire::Request(game.Net(), Routes::MiniGame::Betting, betChips);
    Wire::OnComplete<std::vector<Card>>(
        request, [this, betChips,
                  callback = Wire::Caller(request, std::move(callback))](const std::vector<Card>& hand) {
            Model::User* user = User();
            // Without a player the answer is dropped and the callback does not run, whereas Start
            // still calls its own.
            if (user == nullptr) return;
            auto& miniGame = user->MiniGame();
            miniGame.SetBetChips(betChips);
            // The server took the stake: when chips were spent meanwhile, what is left is the server's count.
            const int32_t held = Chips();
            if (held < betChips)
                Logger::Warning("MiniGame/Betting: " + std::to_string(betChips) + " chips bet, " +
                                std::to_string(held) + " held");
            // Takes no more than is held: with 5 bet and 3 left, 3 are consumed and the warning
            // above is logged.
            user->Inventory().ConsumeChips(std::min(held, betChips));
            SceneHelper::Content::UpdateResource();
            auto drawn = std::make_shared<Model::UserComponents::UserMiniGameComponent::CardList>();
            for (const Card& card : hand)
                drawn->Add(card);
            // The hand is complete before it is handed over, and the callback comes last, so it
            // sees the stake, the chips and the cards already updated.
            miniGame.SetDrawnDeck(std::move(drawn));
            if (callback) callback();
        });
}

// An empty reply still ends the round: the stake goes back to 0 and the callback receives the null
// reply, so it must test it. A reply without a result hand is settled with an empty one.
void MiniGameController::Deal(std::vector<int32_t> droppedIndexes,
                              std::function<void(const DealReply&)> callback) {
    auto request = Wire::Request(game.Net(), Routes::MiniGame::Deal, std::move(droppedIndexes));
    Wire::OnComplete<DealReply>(request, [this, callback = Wire::Caller(request, std::move(callback))](
                                             const DealReply& reply) {
        Model::User* user = User();
        if (user == nullptr) return;
        // The deal's outcome by the model's rule, which the server took on its copy.
        if (reply)
            Model::UserComponents::TakeDeal(*user,
                                            reply->DealResult() ? *reply->DealResult() : std::vector<Card>{},
                                            reply->GainedReward());
        else
            user->MiniGame().SetBetChips(0);
        if (callback) callback(reply);
    });
}

} // namespace Tarnwick::Skarvo::Client::Controller
