/*
 * Sends the auction requests and applies the server's answers and notices to the logged-in user.
 * The two list fetches are linked: reading the running auctions records their earliest end, and
 * the closed list uses that time as the expiry of its cache. A bid takes gold only after the
 * answer has come, while collecting cash changes the local account first and then tells the
 * server. The notices registered in the constructor lead to the Process methods, which update the
 * user's auction component and show a toast.
 */
#include "controllers/AuctionController.h"

#include <algorithm>
#include <any>
#include <string>

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "core/TriggerManager.h"
#include "model/user/AuctionStatus.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
constexpr int64_t ClosedListLifetime = 5 * TimeSpan::TicksPerMinute;
}

AuctionController::AuctionController(GameController& game) : game(game) {
    auto& net = game.Net();
    // The handlers keep a plain pointer to this controller, so it must outlive any notice that can
    // still reach them.
    Wire::Register(net, Notices::Auction::ReturnBid, [this](DateTime now, auto status, int32_t oldPrice) {
        ProcessReturnBid(now, status, oldPrice);
    });
    Wire::Register(net, Notices::Auction::Win, [this](auto status) { ProcessWin(status); });
}

Model::User& AuctionController::User() const {
    return game.LoggedInUser();
}

void AuctionController::GetAuctions(std::function<void(const StatusList*)> callback) {
    const auto request = Wire::Request(game.Net(), Routes::Auction::GetAll);
    request->AddApply([this, callback = Wire::Caller(request, std::move(callback))](Model::Net::NetRequest&,
                                                                                    const std::any& result) {
        const auto* list = std::any_cast<StatusList>(&result);
        if (callback) callback(list);
        if (!list) return;
        // The flag is needed because the starting MinValue would be earlier than any real end.
        // Ends of 10:05 and 10:02 give 10:02; a list without entries leaves the earlier time as it
        // was.
        bool found = false;
        DateTime earliest = DateTime::MinValue;
        for (const auto& status : *list) {
            if (!status) continue;
            if (!found || status->EndTime() < earliest) earliest = status->EndTime();
            found = true;
        }
        if (found) nextAuctionRefreshTime = earliest;
    });
}

// While the cache holds, the callback runs before this method returns. The list it gets belongs to
// the controller and lasts only until the next reply replaces it.
void AuctionController::GetClosedAuctions(std::function<void(const StatusList*)> callback) {
    const DateTime now = TimeHelper::UtcNow();
    if (now < auctionRefreshTime) {
        if (callback) callback(closedAuctions.get());
        return;
    }
    const auto request = Wire::Request(game.Net(), Routes::Auction::GetClosedList);
    // With the expiry at 10:00 and the next end at 10:20, the new expiry is 10:20. If both are
    // 10:20 and the list is asked for at 10:21, the fallback gives 10:26, counted from the request
    // and not from the reply.
    request->AddApply([this, now, callback = Wire::Caller(request, std::move(callback))](
                          Model::Net::NetRequest&, const std::any& result) {
        // The closed list can change only when the next running auction ends.
        auctionRefreshTime = auctionRefreshTime < nextAuctionRefreshTime
                                 ? nextAuctionRefreshTime
                                 : DateTime(now.Ticks() + ClosedListLifetime);
        const auto* list = std::any_cast<StatusList>(&result);
        // The list is copied because the result is only lent to this handler; the status objects
        // in it stay shared.
        closedAuctions = list ? std::make_unique<StatusList>(*list) : nullptr;
        if (callback) callback(closedAuctions.get());
    });
}

void AuctionController::Bid(
    int32_t auctionID, int32_t price,
    std::function<void(bool, const std::shared_ptr<Model::AuctionStatus>&)> callback) {
    const auto request = Wire::Request(game.Net(), Routes::Auction::Bid, auctionID, price);
    Wire::OnComplete<std::shared_ptr<Model::AuctionStatus>>(
        request, [this, price, callback = Wire::Caller(request, std::move(callback))](
                     std::shared_ptr<Model::AuctionStatus> status) {
            if (!status || !game.CurrentUser()) return;
            auto& user = *game.CurrentUser();
            // A bid of 500 is refused when another user stands at 500 or more. A status that names
            // this user counts as taken, whatever its price.
            if (status->UserID() != user.ID() && status->CurrentPrice() >= price) {
                if (callback) callback(false, status);
                return;
            }
            // The server has taken the bid: its answer stands even when the local gold fell below the price
            // meanwhile, which then goes to 0, never below.
            const int32_t held = std::max(0, user.Inventory().Gold());
            // With a price of 500 and 320 gold held, 320 is paid.
            user.Inventory().PayGold(std::min(price, held), true, false);
            user.Statistics().Increase(Model::GameStatistics::ParticipateBidding, 1);
            if (callback) callback(true, status);
        });
}

// The local step runs first, so if it throws, nothing is sent.
void AuctionController::RetrieveCash(int32_t cashAmount) {
    User().Auction().RetrieveCash(cashAmount);
    Wire::Send(game.Net(), Routes::Auction::RetrieveCash, cashAmount);
}

// The user's data changes before the trigger goes out, so its listeners already find the bid
// returned.
void AuctionController::ProcessReturnBid(DateTime now, const std::shared_ptr<Model::AuctionStatus>& status,
                                         int32_t oldPrice) {
    if (!status) return;
    User().Auction().ReturnBid(now, status, oldPrice);
    TriggerManager::DispatchTrigger(TriggerType::AuctionReturnBid, {std::any(status)});
    SceneHelper::Collector::AttachAuctionCollector();
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(Model::ToastTrait::AuctionFail, "", "", 0);
}

void AuctionController::ProcessWin(const std::shared_ptr<Model::AuctionStatus>& status) {
    if (!status) return;
    User().Auction().Win(status);
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(Model::ToastTrait::AuctionComplete, "", "", 0);
}

} // namespace Tarnwick::Skarvo::Client::Controller
