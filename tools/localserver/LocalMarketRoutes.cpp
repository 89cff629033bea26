#include "tools/localserver/LocalMarketRoutes.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/IRandom.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "core/UniformRandom.h"
#include "data/BarterItem.h"
#include "data/BuildingTrait.h"
#include "data/Item.h"
#include "model/user/AuctionStatus.h"
#include "model/user/User.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/Coordinate.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "net/codec/AuctionBookmarkContracts.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::World::Coordinate;
using Model::World::WorldMap;
using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;
using StatusPtr = std::shared_ptr<Model::AuctionStatus>;
using StatusList = std::vector<StatusPtr>;

constexpr int64_t TicksPerHour = 3600 * TimeSpan::TicksPerSecond;
// The areas the finder looks through: this many rings around the player's castle area.
constexpr int32_t FinderRings = 3;

StatusPtr Auction(int32_t id, int32_t itemID, int32_t count, int32_t price, int32_t step, DateTime end,
                  int32_t bidder = 0) {
    auto status = std::make_shared<Model::AuctionStatus>(itemID, count, price, step, end);
    status->SetID(id);
    status->SetUserID(bidder);
    return status;
}

// The sample auctions, made at the first request: three running (ending in 2, 6 and 30 hours) and three
// closed (2 hours, 30 hours and 3 days ago; the last won by the asking player).
struct AuctionHouse {
    std::mutex lock;
    bool made = false;
    StatusList running;
    StatusList closed;

    void Make(int32_t userID) {
        if (made) return;
        made = true;
        const int64_t now = TimeHelper::UtcNow().Ticks();
        auto at = [now](int64_t hours) { return DateTime(now + hours * TicksPerHour); };
        running = {Auction(1, 1500002, 3, 120, 10, at(2)), Auction(2, 1300001, 1, 400, 50, at(6), 900001),
                   Auction(3, 1400001, 10, 60, 5, at(30))};
        closed = {Auction(11, 1500003, 2, 300, 10, at(-2), 900001),
                  Auction(12, 1600002, 1, 500, 50, at(-30), 900001),
                  Auction(13, 1500001, 5, 90, 10, at(-72), userID)};
    }
    StatusPtr Find(int32_t id) const {
        for (const auto& status : running)
            if (status && status->ID() == id) return status;
        return nullptr;
    }
};

int32_t PortLevel(const Model::User& player) {
    return std::max(1, player.City().GetCurrentLevel(Model::BuildingTrait::TradingPort));
}

// The sample sites of a tile family in the areas around `centre`, nearest rings first.
std::vector<Coordinate> SitesOf(int32_t family, Coordinate centre) {
    std::vector<Coordinate> found;
    const int32_t ax = std::clamp(centre.X, 0, WorldMap::Width - 1) / WorldMap::AreaTileWidth;
    const int32_t ay = std::clamp(centre.Y, 0, WorldMap::Height - 1) / WorldMap::AreaTileHeight;
    for (int32_t ring = 0; ring <= FinderRings; ++ring)
        for (int32_t dy = -ring; dy <= ring; ++dy)
            for (int32_t dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const int32_t x = ax + dx;
                const int32_t y = ay + dy;
                if (x < 0 || y < 0 || x >= WorldMap::AreaMaxWidth || y >= WorldMap::AreaMaxHeight) continue;
                const auto area =
                    LocalWorldAreas::Area(y * WorldMap::AreaMaxWidth + x, 0, nullptr, Coordinate());
                if (!area || !area->Whole()) continue;
                for (const auto& tile : *area->Whole())
                    if (tile && tile->FamilyID() == family) found.push_back(tile->Coordinate());
            }
    return found;
}

// The first site not shown yet; Invalid when every one has been.
Coordinate NextSite(int32_t family, Coordinate centre, const std::vector<int32_t>& shown) {
    for (const Coordinate& site : SitesOf(family, centre))
        if (std::find(shown.begin(), shown.end(), site.ToInt()) == shown.end()) return site;
    return Coordinate::Invalid();
}

} // namespace

void InstallMarketRoutes(LocalGameServer& server) {
    LocalGameServer* host = &server;
    auto house = std::make_shared<AuctionHouse>();
    auto random = std::make_shared<Model::UniformRandom>();

    // ---- the gold auction ----
    server.SetRoute(Routes::Auction::GetAll, [house](const ReceivedRequest& request) {
        std::lock_guard guard(house->lock);
        house->Make(request.UserID);
        return ServerReply::Value(Body(house->running));
    });
    server.SetRoute(Routes::Auction::GetClosedList, [house](const ReceivedRequest& request) {
        std::lock_guard guard(house->lock);
        house->Make(request.UserID);
        return ServerReply::Value(Body(house->closed));
    });
    // A bid the model's rules take raises the auction and takes the gold; one they refuse (ended, or below
    // the minimum) changes nothing and is answered with the auction as it stands, which the client reads as
    // outbid. Too little gold is refused with its code.
    server.SetRoute(Routes::Auction::Bid, [host, house](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        const auto price = Arg<int32_t>(request, 1);
        const auto player = host->Player(request.UserID);
        if (!player || !id || !price || *price <= 0) return Refused(ExceptionCode::General);
        std::lock_guard guard(house->lock);
        house->Make(request.UserID);
        const StatusPtr status = house->Find(*id);
        if (!status) return Refused(ExceptionCode::General);
        try {
            status->Bid(*player, *price, TimeHelper::UtcNow());
        } catch (const SkarvoException& refused) {
            return ServerReply::Error(static_cast<int32_t>(refused.Code()));
        } catch (const ArgumentException&) {
        }
        return ServerReply::Value(Body(status));
    });
    server.SetRoute(Routes::Auction::RetrieveCash, [host](const ReceivedRequest& request) {
        const auto amount = Arg<int32_t>(request, 0);
        const auto player = host->Player(request.UserID);
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        if (!amount) return Refused(ExceptionCode::NetInvalidPacket);
        // More than the refunds hold is refused by the rule's code; the client took it by the same rule.
        try {
            player->Auction().RetrieveCash(*amount);
        } catch (const SkarvoException& refused) {
            return Refused(refused.Code());
        }
        return ServerReply::None();
    });

    // ---- the trading port ----
    // Opening the port asks for the day's pick, and the client's port counts its free redraws there, which
    // starts a new day's counters when the refresh time has passed: the server's copy counts them by the same
    // rule at the same step.
    server.SetRoute(Routes::Barter::GetDailyPickItem, [host, random](const ReceivedRequest& request) {
        const auto player = host->Player(request.UserID);
        if (player) player->Barter().FreeTicketCount();
        const int32_t level = player ? PortLevel(*player) : 1;
        return ServerReply::Value(Body(Model::BarterItem::GetDailyPickedItemID(level, *random)));
    });
    // The offer bought by the model's rules; the slot is refilled by a new draw, which is the answer.
    server.SetRoute(Routes::Barter::Buy, [host, random](const ReceivedRequest& request) {
        const auto index = Arg<int32_t>(request, 0);
        const auto player = host->Player(request.UserID);
        if (!player || !index) return Refused(ExceptionCode::General);
        try {
            player->Barter().Buy(*index);
            const int32_t next = Model::BarterItem::Pick(PortLevel(*player), *random);
            player->Barter().ReplaceBarterItem(*index, next);
            return ServerReply::Value(Body(next));
        } catch (const SkarvoException& refused) {
            return ServerReply::Error(static_cast<int32_t>(refused.Code()));
        } catch (const std::exception&) {
            return Refused(ExceptionCode::General);
        }
    });
    // A redraw paid by the model's rules (a free ticket, else gold); the new offers are the answer.
    server.SetRoute(Routes::Barter::Refresh, [host, random](const ReceivedRequest& request) {
        const auto player = host->Player(request.UserID);
        if (!player) return Refused(ExceptionCode::General);
        try {
            player->Barter().PurchaseRefresh();
            auto ids = Model::BarterItem::PickAll(PortLevel(*player), *random);
            player->Barter().ReplaceBarterItems(ids);
            return ServerReply::Value(Body(ids));
        } catch (const SkarvoException& refused) {
            return ServerReply::Error(static_cast<int32_t>(refused.Code()));
        }
    });

    // ---- the VIP finder ----
    server.SetRoute(Routes::World::FindTile, [host](const ReceivedRequest& request) {
        const auto family = Arg<int32_t>(request, 0);
        const auto shown = Arg<std::vector<int32_t>>(request, 1).value_or(std::vector<int32_t>{});
        const auto player = host->Player(request.UserID);
        if (!player || !family) return Refused(ExceptionCode::WorldInvalidTileFamilyID);
        return ServerReply::Value(Body(NextSite(*family, player->World().CityLocation(), shown)));
    });
    // Every sample monster drops every material.
    server.SetRoute(Routes::World::FindMonsterReward, [host](const ReceivedRequest& request) {
        const auto item = Arg<int32_t>(request, 0);
        const auto shown = Arg<std::vector<int32_t>>(request, 1).value_or(std::vector<int32_t>{});
        const auto player = host->Player(request.UserID);
        if (!player || !item || !Model::Item::Get(*item)) return Refused(ExceptionCode::WorldInvalidItemID);
        return ServerReply::Value(
            Body(NextSite(LocalWorldAreas::MonsterFamily, player->World().CityLocation(), shown)));
    });
}

void SetUpTradingPlayer(Model::User& user) {
    constexpr int32_t Food = 1, Mana = 7, Medal = 6, Wood = 3, Gold = 11;
    std::vector<int32_t> offers;
    for (const int32_t id : {Food, Mana, Medal, Wood, Gold})
        if (Model::BarterItem::Get(id)) offers.push_back(id);
    if (static_cast<int32_t>(offers.size()) == Model::BarterItem::ListCount)
        user.Barter().ReplaceBarterItems(std::move(offers));
}

} // namespace Tarnwick::Skarvo::Tools
