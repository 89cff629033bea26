/*
 * Answers the server list and the request to move to another server. Both handlers build the same
 * list through Servers, so a move can only go to a server that the client could have been shown.
 * MoveServer first settles whether the target is possible at all, then whether the player may
 * leave, and only then counts the move on the player's account.
 */
#include "tools/localserver/LocalServerListRoutes.h"

#include <memory>
#include <string>
#include <vector>

#include "data/MagicValue.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserWorldComponent.h"
#include "net/codec/LoginCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/ServerMoveRoute.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalThroneRoutes.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;
using ServerList = std::vector<std::shared_ptr<Model::ServerInfo>>;

// The server the local distributor hands out.
constexpr int32_t OwnServer = 1;

// Builds a fresh list for each request, so the world's name is the one the throne holds at that
// moment. Without a throne the own server is called "Local".
std::shared_ptr<ServerList> Servers(const LocalThrone* throne) {
    auto list = std::make_shared<ServerList>();
    auto own = std::make_shared<Model::ServerInfo>();
    own->ServerID = OwnServer;
    own->ServerName = throne != nullptr ? throne->WorldName() : std::string("Local");
    list->push_back(own);
    auto held = std::make_shared<Model::ServerInfo>();
    held->ServerID = 2;
    held->ServerName = "Northmarch";
    held->KingName = "Aldric";
    held->FlagID = 1;
    held->ConquerorShortName = "NRM";
    list->push_back(held);
    auto unnamed = std::make_shared<Model::ServerInfo>();
    unnamed->ServerID = 3;
    list->push_back(unnamed);
    return list;
}

// Whether the player may leave for another server, by the rules the client's server list checks before it
// asks: moves left, a castle low enough, no alliance, no march out and no reinforcement hosted.
bool MayMove(const Model::User& player) {
    // The bounds differ: a migration count equal to the allowance is already spent, while a castle
    // exactly at the maximum level may still move.
    return player.Account().MigrationCount() < Model::MagicValue::Get("magic.InitValue.ServerMovingCount") &&
           player.City().CastleLevel() <=
               Model::MagicValue::Get("magic.InitValue.ServerMovingMaxCastleLevel") &&
           player.Alliance().AllianceID() == 0 && player.World().Marches().Count() == 0 &&
           player.Army().Reinforcements().Count() == 0;
}

} // namespace

void InstallServerListRoutes(LocalGameServer& server, std::shared_ptr<const LocalThrone> throne) {
    // The shared pointer is captured by value, so the throne lives at least as long as the route.
    server.SetRoute(Routes::Account::GetServerList, [throne](const ReceivedRequest&) {
        return ServerReply::Value(Body(Servers(throne.get())));
    });
    LocalGameServer* host = &server;
    server.SetRoute(Routes::Account::MoveServer, [host, throne](const ReceivedRequest& request) {
        const auto target = Arg<int32_t>(request, 0);
        const auto player = host->Player(request.UserID);
        bool listed = false;
        const auto servers = Servers(throne.get());
        if (target)
            for (const auto& info : *servers)
                listed = listed || info->ServerID == *target;
        // Evaluation order matters: listed is true only if a target was read, so *target is not
        // touched without one. Target 4 is not listed and target 1 is the own server, so both
        // answer false before MayMove is asked; target 2 goes on to the rules.
        if (!player || !listed || *target == OwnServer) return ServerReply::Value(Body(false));
        if (!MayMove(*player)) return Refused(ExceptionCode::WorldCannotMoveServer);
        // Reached only after the rules have passed, so a refused or impossible move does not use
        // up one of the player's moves.
        player->Account().SetMigrationCount(player->Account().MigrationCount() + 1);
        return ServerReply::Value(Body(true));
    });
}

} // namespace Tarnwick::Skarvo::Tools
