#include "tools/localserver/LocalMarchRoutes.h"

#include <memory>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchResultParameter.h"
#include "model/world/MarchTroopInfo.h"
#include "model/world/WarRally.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldMarchContracts.h"
#include "net/codec/WorldTileCodecs.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;
using MarchPtr = std::shared_ptr<Model::World::March>;

// The server's copy of the player keeps the clock of its login: routes that time a march bring it to now.
void Tick(Model::User& player) {
    const DateTime now = TimeHelper::UtcNow();
    if (player.Now() < now) player.SetNow(now);
}

// Alliance rates are the client's: the local player stands alone.
int32_t NoAlliance(Model::ModifierTrait) {
    return 0;
}

} // namespace

void InstallMarchRoutes(LocalGameServer& server) {
    LocalGameServer* host = &server;

    // A march the model's rules allow: made on the server's copy of the player, answered with it.
    server.SetRoute(Routes::World::BeginMarch, [host](const ReceivedRequest& request) {
        const auto destination = Arg<Model::World::Coordinate>(request, 0);
        const auto parameter = Arg<std::shared_ptr<Model::World::MarchParameter>>(request, 1);
        const auto player = host->Player(request.UserID);
        if (!player || !destination || !parameter || !*parameter)
            return Refused(ExceptionCode::MarchInvalidID);
        try {
            Tick(*player);
            player->World().CheckMarch(**parameter);
            MarchPtr march = player->World().PrepareMarch(NoAlliance, *destination, **parameter);
            return ServerReply::Value(Body(std::make_shared<Model::World::MarchResultParameter>(march, 0)));
        } catch (const SkarvoException& refused) {
            return ServerReply::Error(static_cast<int32_t>(refused.Code()));
        }
    });

    // A rally the player leads: its waiting time by the index of the four choices.
    server.SetRoute(Routes::World::DeclareRally, [host](const ReceivedRequest& request) {
        const auto destination = Arg<Model::World::Coordinate>(request, 0);
        const auto parameter = Arg<std::shared_ptr<Model::World::MarchParameter>>(request, 1);
        const auto index = Arg<int32_t>(request, 2);
        const auto player = host->Player(request.UserID);
        const auto& durations = Model::World::WarRally::RecruitmentDuration();
        if (!player || !destination || !parameter || !*parameter || !index || *index < 0 ||
            *index >= static_cast<int32_t>(durations.size()))
            return Refused(ExceptionCode::MarchInvalidID);
        try {
            Tick(*player);
            player->World().CheckMarch(**parameter);
            MarchPtr march = player->World().PrepareRally(NoAlliance, *destination, **parameter,
                                                          durations[static_cast<std::size_t>(*index)]);
            return ServerReply::Value(Body(march));
        } catch (const SkarvoException& refused) {
            return ServerReply::Error(static_cast<int32_t>(refused.Code()));
        }
    });

    // The host calls off his gathering rally: its troops never left the city, so the march is back at once.
    server.SetRoute(Routes::World::DisbandRally, [host](const ReceivedRequest& request) {
        const auto marchID = Arg<int64_t>(request, 0);
        const auto player = host->Player(request.UserID);
        const MarchPtr march = player && marchID ? player->World().GetMarch(*marchID) : nullptr;
        if (!march || !march->IsRallyHost() || march->Status() != Model::World::MarchStatus::Preparing)
            return Refused(ExceptionCode::AllianceRallyInvalidID);
        try {
            player->World().ReturnMarch(*marchID);
        } catch (const SkarvoException& refused) {
            return ServerReply::Error(static_cast<int32_t>(refused.Code()));
        }
        host->PushNoticeToSession(request.Session, std::string(Notices::World::ReturnMarch.Name),
                                  {Body(*marchID), std::nullopt});
        return ServerReply::None();
    });

    // Joining a rally needs the rally: the local server keeps no other players' rallies.
    server.SetRoute(Routes::World::JoinRally,
                    [](const ReceivedRequest&) { return Refused(ExceptionCode::AllianceRallyInvalidID); });

    // The troops of one of the player's marches (others' marches are not kept here).
    server.SetRoute(Routes::World::GetMarchTroopInfo, [host](const ReceivedRequest& request) {
        const auto marchID = Arg<int64_t>(request, 0);
        const auto player = host->Player(request.UserID);
        const MarchPtr march = player && marchID ? player->World().GetMarch(*marchID) : nullptr;
        if (!march || !march->UserAppearance()) return ServerReply::Empty();
        return ServerReply::Value(
            Body(std::make_shared<Model::World::MarchTroopInfo>(*march, std::string())));
    });

    // An item used on a target: a speed-up on one of the player's marches shortens it by the item's rate and
    // the march comes back as a march update; any other use changes nothing here.
    server.SetRoute(Routes::Item::BuyAndUse, [host](const ReceivedRequest& request) {
        const auto itemID = Arg<int32_t>(request, 0);
        const auto target = Arg<int64_t>(request, 2);
        const auto player = host->Player(request.UserID);
        const auto item = itemID ? Model::Item::Get(*itemID) : nullptr;
        if (!player || !item || !target) return ServerReply::None();
        if (item->ModifierTrait() != Model::ModifierTrait::ShortenMarchRate) return ServerReply::None();
        const MarchPtr march = player->World().GetMarch(*target);
        if (!march) return Refused(ExceptionCode::MarchInvalidID);
        if (player->Inventory().GetItemCount(*itemID) > 0) player->Inventory().RemoveItem(*itemID, 1);
        Tick(*player);
        march->Shorten(item->ModifierValue(), player->Now());
        host->PushNoticeToSession(request.Session, std::string(Notices::World::UpdateMarch.Name),
                                  {Body(march)});
        return ServerReply::None();
    });
}

} // namespace Tarnwick::Skarvo::Tools
