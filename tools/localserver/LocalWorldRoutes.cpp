#include "tools/localserver/LocalWorldRoutes.h"

#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <zlib.h>

#include "core/ExceptionCode.h"
#include "model/common/UserAppearance.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/AreaSubscription.h"
#include "model/world/Coordinate.h"
#include "model/world/MapAlliance.h"
#include "model/world/March.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Arg;
using RouteValues::Body;

// The fixed world tiles as the client reads them: one gzip stream of 4-byte groups ended by a family id of
// 0. The local world has no fixed tiles, so the stream holds the end alone.
std::vector<uint8_t> NoFixedTiles() {
    const uint8_t end[4] = {0, 0, 0, 0};
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("zlib: deflateInit2 failed");
    std::vector<uint8_t> out(deflateBound(&stream, sizeof end) + 32);
    stream.next_in = const_cast<Bytef*>(end);
    stream.avail_in = sizeof end;
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("zlib: deflate did not finish");
    return out;
}

} // namespace

void InstallWorldRoutes(LocalGameServer& server, bool sampleThrone, bool alliedNeighbour,
                        AllianceOnMap allianceOf) {
    LocalGameServer* const self = &server;
    // Asked for right after every login; the bytes travel as a text.
    const auto fixedTiles = NoFixedTiles();
    server.SetRoute(Routes::World::GetFixedWorldTile,
                    [tiles = Body(std::string(fixedTiles.begin(), fixedTiles.end()))](
                        const ReceivedRequest&) { return ServerReply::Value(tiles); });
    // Joining map areas is sent without an answer; each joined area comes back whole as a notice, from the
    // sample world around the player's castle and the buildings of his alliance. Leaving needs nothing.
    server.SetRoute(Routes::World::JoinArea, [self, sampleThrone, alliedNeighbour,
                                              allianceOf](const ReceivedRequest& request) {
        const auto areas = Arg<std::vector<std::shared_ptr<Model::World::AreaSubscription>>>(request, 0);
        const auto player = request.UserID ? self->Player(request.UserID) : nullptr;
        if (!areas) return ServerReply::None();
        const auto owner =
            player ? std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(*player))
                   : nullptr;
        const Model::World::Coordinate castle =
            player ? player->World().CityLocation() : Model::World::Coordinate();
        // The ally beside the castle stands in the alliance that holds her, which need not be the player's.
        int32_t allyAlliance = 0;
        if (allianceOf && player)
            allianceOf(LocalWorldAreas::AllyID, [&](const Model::World::MapAlliance* held) {
                allyAlliance = held != nullptr ? held->MapAllianceID() : 0;
            });
        const auto push = [&](const Model::World::MapAlliance* alliance) {
            for (const auto& area : *areas) {
                if (!area) continue;
                // The next version of what the client holds; the largest stays the largest.
                const int32_t held = area->TileVersion();
                const int32_t next = held < std::numeric_limits<int32_t>::max() ? held + 1 : held;
                auto history = LocalWorldAreas::Area(area->ID(), next, owner.get(), castle, sampleThrone,
                                                     alliedNeighbour, alliance, allyAlliance);
                if (history)
                    self->PushNoticeToSession(request.Session, std::string(Notices::World::UpdateArea.Name),
                                              {Body(history)});
            }
        };
        if (allianceOf && player)
            allianceOf(request.UserID, push);
        else
            push(nullptr);
        return ServerReply::None();
    });
    server.SetRoute(Routes::World::LeaveArea, [](const ReceivedRequest&) { return ServerReply::None(); });
    // A teleport: the server moves the castle and confirms it with "World/MoveCity" (a tile off the map,
    // a player with a march in battle, or one who cannot pay, is refused and the castle stays). It is paid
    // on the server's copy as the client pays its own at the confirmation: the kind's item, else its gold.
    using Inventory = Model::UserComponents::UserInventoryComponent;
    for (const auto& kind :
         {std::pair{&Routes::World::MoveCity, Inventory::CityTeleport},
          std::pair{&Routes::World::MoveCityOnAllianceTerritory, Inventory::TerritoryTeleport}}) {
        server.SetRoute(*kind.first, [self, price = kind.second](const ReceivedRequest& request) {
            const auto player = self->Player(request.UserID);
            const auto target = Arg<Model::World::Coordinate>(request, 0);
            if (!player || !target || target->X < 0 || target->Y < 0 || target->X >= 1199 ||
                target->Y >= 1199)
                return ServerReply::Error(static_cast<int32_t>(ExceptionCode::WorldInvalidTile));
            for (const auto& [id, march] : player->World().Marches())
                if (march && march->Status() == Model::World::MarchStatus::Battle)
                    return ServerReply::Error(
                        static_cast<int32_t>(ExceptionCode::WorldFaildMoveCityOnBattle));
            if (!player->Inventory().CanPayTeleport(price))
                return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralInsufficientCash));
            player->Inventory().PayTeleport(price);
            player->World().SetCityLocation(*target);
            self->PushNoticeToSession(request.Session, std::string(Notices::World::MoveCity.Name),
                                      {Body(*target)});
            return ServerReply::None();
        });
    }
    // The player card by id (none: no record); by the city on a tile it is the server's own.
    server.SetRoute(Routes::World::GetUserPlayerInfoFromUserID, [self](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        const auto player = id ? self->Player(*id) : nullptr;
        return player ? ServerReply::Value(Body(std::make_shared<Model::PlayerInfo>(*player)))
                      : ServerReply::Empty();
    });
    // The recorded battles ("world/GetBattleLog") are the march routes': they record the hunts.
    // An invitation reaches a known player (the alliances themselves: LocalAllianceRoutes).
    server.SetRoute(Routes::Alliance::Invite, [self](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        if (!id || !self->Player(*id))
            return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralInvalidUserID));
        return ServerReply::Value(Body(true));
    });
}

} // namespace Tarnwick::Skarvo::Tools
