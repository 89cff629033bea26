#include "controllers/RankController.h"

#include <any>
#include <span>

#include "controllers/GameController.h"
#include "controllers/Wire.h"

namespace Tarnwick::Skarvo::Client::Controller {

RankController::RankController(GameController& game) : game(game) {
    Wire::Register<TopList, int32_t>(game.Net(), "Rank/ReceivedTopListAndMyRanking",
                                     [this](const TopList& top, int32_t myRanking) {
                                         ProcessReceivedTopListAndMyRanking(top, myRanking);
                                     });
}

void RankController::GetAll1st(std::function<void(std::shared_ptr<RankingMap>)> callback) {
    // A reply whose whole body is a map has no top-level form in the codec yet: it is refused with an error
    // in the log (see Wire::Unreadable) rather than read wrongly.
    auto request = std::make_shared<Model::Net::NetRequest>(
        "Rank/GetAll1st", [](std::span<const uint8_t>) -> std::any { return std::any(Wire::Unreadable{}); });
    game.Net().SendRequest(request, Model::Net::NetArguments());
    Wire::OnComplete<std::shared_ptr<RankingMap>>(
        request, [callback = std::move(callback)](std::shared_ptr<RankingMap> map) {
            if (callback) callback(std::move(map));
        });
}

void RankController::RequestTopAndMyRanking(Model::RankingTrait trait) {
    // An enumeration travels as its number.
    Wire::Send(game.Net(), "Rank/GetTopAndMyRanking", static_cast<int32_t>(trait));
}

void RankController::ProcessReceivedTopListAndMyRanking(const TopList& top, int32_t myRanking) {
    rankingHandler.Raise(top, myRanking);
}

} // namespace Tarnwick::Skarvo::Client::Controller
