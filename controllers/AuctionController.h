#pragma once

// The auction controller: the gold auction's running and closed lists (the closed one cached), bids, the
// collection of the gold of outbid bids, and the server's notices that a bid was outbid or an auction won.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Model {
class AuctionStatus;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AuctionController {
public:
    using StatusList = std::vector<std::shared_ptr<Model::AuctionStatus>>;

    explicit AuctionController(GameController& game);
    AuctionController(const AuctionController&) = delete;
    AuctionController& operator=(const AuctionController&) = delete;

    GameController& Game() const { return game; }

    // The earliest end among the running auctions of the last fetch.
    DateTime NextAuctionRefreshTime() const { return nextAuctionRefreshTime; }

    void GetAuctions(std::function<void(const StatusList*)> callback);
    void GetClosedAuctions(std::function<void(const StatusList*)> callback);
    void Bid(int32_t auctionID, int32_t price,
             std::function<void(bool, const std::shared_ptr<Model::AuctionStatus>&)> callback);
    void RetrieveCash(int32_t cashAmount);

    void ProcessReturnBid(DateTime now, const std::shared_ptr<Model::AuctionStatus>& status,
                          int32_t oldPrice);
    void ProcessWin(const std::shared_ptr<Model::AuctionStatus>& status);

private:
    Model::User& User() const;

    GameController& game;
    DateTime nextAuctionRefreshTime = DateTime::MinValue;
    DateTime auctionRefreshTime = DateTime::MinValue;
    std::unique_ptr<StatusList> closedAuctions;
};

} // namespace Tarnwick::Skarvo::Client::Controller
