#include "tools/localserver/LocalMiniGame.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "core/ExceptionCode.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/BuildingTrait.h"
#include "data/CardgameHand.h"
#include "data/CardgameReward.h"
#include "data/Item.h"
#include "model/user/Dealer.h"
#include "model/user/Hand.h"
#include "model/user/MiniGameDealResponse.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "net/codec/CardCodecs.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalCityRoutes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;

namespace Wire = Model::Net;
using MiniGame::FiveCardDraw::Card;
using MiniGame::FiveCardDraw::Dealer;
using MiniGame::FiveCardDraw::Hand;

constexpr int32_t Stakes[] = {1, 3, 6, 10};
// The chips a fresh player of the local world starts with: a few rounds at the smallest stakes.
constexpr int32_t StartingChips = 10;

int32_t Chips(Model::User& user) {
    return user.Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Chip);
}

std::vector<Card> Drawn(const Model::UserComponents::UserMiniGameComponent& miniGame) {
    std::vector<Card> hand;
    if (miniGame.DrawnDeck())
        for (const Card& card : *miniGame.DrawnDeck())
            hand.push_back(card);
    return hand;
}

void SetDrawn(Model::UserComponents::UserMiniGameComponent& miniGame, const std::vector<Card>& hand) {
    auto list = std::make_shared<Model::UserComponents::UserMiniGameComponent::CardList>();
    for (const Card& card : hand)
        list->Add(card);
    miniGame.SetDrawnDeck(std::move(list));
}

bool InProgress(const Model::UserComponents::UserMiniGameComponent& miniGame) {
    return miniGame.BetChips() != 0 && miniGame.DrawnDeck() &&
           miniGame.DrawnDeck()->Count() == Dealer::HandSize;
}

// A reward item by the table's weights; 0 without a row of positive weight.
int32_t DrawReward(const std::function<int32_t(int32_t)>& random) {
    int32_t total = 0;
    for (const auto& row : Model::CardgameReward::All())
        if (row->Rate() > 0 && Model::Item::Get(row->ItemID())) total += row->Rate();
    if (total <= 0) return 0;
    int32_t pick = random(total);
    for (const auto& row : Model::CardgameReward::All()) {
        if (row->Rate() <= 0 || !Model::Item::Get(row->ItemID())) continue;
        if (pick < row->Rate()) return row->ItemID();
        pick -= row->Rate();
    }
    return 0;
}

} // namespace

void InstallMiniGameRoutes(LocalGameServer& server, std::function<int32_t(int32_t)> random) {
    if (!random) {
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        random = [engine](int32_t bound) {
            return std::uniform_int_distribution<int32_t>(0, bound - 1)(*engine);
        };
    }
    LocalGameServer* self = &server;
    // A round in progress keeps its reward item; otherwise a new one is drawn.
    server.SetRoute(Routes::MiniGame::Start, [self, random](const ReceivedRequest& request) {
        const auto player = self->Player(request.UserID);
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        auto& miniGame = player->MiniGame();
        if (!InProgress(miniGame) || miniGame.RewardItemID() == 0)
            miniGame.SetRewardItemID(DrawReward(random));
        return ServerReply::Value(Body(miniGame.RewardItemID()));
    });
    // A stake of the ladder that the chips cover; a round already in progress answers its hand again and is
    // not charged twice.
    server.SetRoute(Routes::MiniGame::Betting, [self](const ReceivedRequest& request) {
        const auto player = self->Player(request.UserID);
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        auto& miniGame = player->MiniGame();
        if (InProgress(miniGame)) return ServerReply::Value(Body(Drawn(miniGame)));
        const auto stake = Arg<int32_t>(request, 0);
        if (!stake || std::find(std::begin(Stakes), std::end(Stakes), *stake) == std::end(Stakes))
            return Refused(ExceptionCode::General);
        if (Chips(*player) < *stake) return Refused(ExceptionCode::GeneralInsufficientChip);
        // The last round's final hand goes back: a new deck, shuffled, deals the first five.
        auto dealer = std::make_shared<Dealer>();
        const std::vector<Card> hand = dealer->GetFirstHand(Dealer::HandSize);
        miniGame.SetDealer(dealer);
        player->Inventory().ConsumeChips(*stake);
        miniGame.SetBetChips(*stake);
        SetDrawn(miniGame, hand);
        return ServerReply::Value(Body(hand));
    });
    // The dropped positions (each 0 to 4, once) are replaced in place; the final hand pays by its row.
    server.SetRoute(Routes::MiniGame::Deal, [self](const ReceivedRequest& request) {
        const auto player = self->Player(request.UserID);
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        auto& miniGame = player->MiniGame();
        if (!InProgress(miniGame) || !miniGame.Dealer()) return Refused(ExceptionCode::General);
        const auto dropped = Arg<std::vector<int32_t>>(request, 0).value_or(std::vector<int32_t>{});
        std::vector<int32_t> positions = dropped;
        std::sort(positions.begin(), positions.end());
        const bool valid = std::adjacent_find(positions.begin(), positions.end()) == positions.end() &&
                           std::all_of(positions.begin(), positions.end(),
                                       [](int32_t at) { return at >= 0 && at < Dealer::HandSize; });
        if (!valid) return Refused(ExceptionCode::General);
        std::vector<Card> hand = Drawn(miniGame);
        std::vector<Card> out;
        for (int32_t at : positions)
            out.push_back(hand[static_cast<std::size_t>(at)]);
        const std::vector<Card> replacements = miniGame.Dealer()->Exchange(out);
        for (std::size_t i = 0; i < positions.size(); ++i)
            hand[static_cast<std::size_t>(positions[i])] = replacements[i];
        const auto rank = Hand::GetRank(hand);
        const auto row = Model::CardgameHand::Get(rank);
        int32_t amount = 0;
        if (row) amount = row->IsMultiply() ? row->Factor() * miniGame.BetChips() : row->Factor();
        const int32_t itemID = miniGame.RewardItemID();
        // Taken on the copy by the model's rule the client takes on the answer.
        Model::UserComponents::TakeDeal(*player, hand, {itemID, amount});
        auto reply = std::make_shared<Model::UserComponents::MiniGameDealResponse>(
            std::make_shared<std::vector<Card>>(hand), std::pair{itemID, amount});
        return ServerReply::Value(Body(reply));
    });
    // One chip package for its day's price in gold (the client checks and books it as well): a purchase the
    // gold does not cover is refused with the code of the client's own check.
    server.SetRoute(Routes::Item::PurchaseChip, [self](const ReceivedRequest& request) {
        const auto player = self->Player(request.UserID);
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        if (!Model::Item::GetCurrency(Model::ItemCurrencyTrait::Chip))
            return Refused(ExceptionCode::ItemInvalidData);
        auto& inventory = player->Inventory();
        const int32_t price = inventory.GetChipPrice();
        if (inventory.Gold() < price) return Refused(ExceptionCode::GeneralInsufficientChip);
        inventory.PayGold(price, false, true);
        inventory.PurchasedChip();
        return ServerReply::None();
    });
}

void SetUpMiniGamePlayer(Model::User& user) {
    std::shared_ptr<const Model::Building> alley;
    for (const auto& row : Model::Building::All())
        if (row->Trait() == Model::BuildingTrait::Alleys)
            alley = Model::Building::GetFirstLevel(Model::Building::GetFamilyID(row->ID()));
    if (!alley) return;
    PlaceBuilding(user, *alley, Model::BuildingSlotCategory::City);
    if (const auto chip = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Chip))
        user.Inventory().AddItem(chip->ID(), StartingChips);
}

} // namespace Tarnwick::Skarvo::Tools
