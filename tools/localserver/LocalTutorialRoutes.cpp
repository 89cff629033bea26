/*
 * Registers two account routes that work together on the server's copy of the player: the first
 * stores the phase the client reports, and the second closes the tutorial only once that stored
 * phase counts as finished.
 */
#include "tools/localserver/LocalTutorialRoutes.h"

#include <cstdint>

#include "core/ExceptionCode.h"
#include "data/TileFamily.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserWorldComponent.h"
#include "net/codec/SharedMessageContracts.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

// The tutorial's phases run from 0; past 7 it is finished.
constexpr std::int32_t kFinishedPhase = 8;

} // namespace

// The handlers outlive this call, so they keep a pointer to the server.
void InstallTutorialRoutes(LocalGameServer& server) {
    LocalGameServer* self = &server;
    server.SetRoute(Routes::Account::ChangeTutorialPhase, [self](const ReceivedRequest& request) {
        const auto phase = RouteValues::Arg<std::int32_t>(request, 0);
        const auto player = self->Player(request.UserID);
        if (!player) return RouteValues::Refused(ExceptionCode::GeneralInvalidUserID);
        // Both 0 and 8 are accepted, -1 and 9 refused. Only the range is checked, so a lower phase
        // than the stored one is taken too.
        if (!phase || *phase < 0 || *phase > kFinishedPhase)
            return RouteValues::Refused(ExceptionCode::General);
        player->General().SetTutorialPhase(*phase);
        return ServerReply::Empty();
    });
    server.SetRoute(Routes::Account::CompleteTutorial, [self](const ReceivedRequest& request) {
        const auto player = self->Player(request.UserID);
        if (!player) return RouteValues::Refused(ExceptionCode::GeneralInvalidUserID);
        // The phase must have been moved past the tutorial by the other route first.
        if (!player->General().FinishedTutorial()) return RouteValues::Refused(ExceptionCode::General);
        // The tutorial's end leaves its gathering report and credits its haul, as the client does on the
        // answer.
        if (!Model::TileFamily::All().empty()) player->World().AddTutorialGatherReport();
        return ServerReply::Value(RouteValues::Body(player->World().CityLocation()));
    });
}

} // namespace Tarnwick::Skarvo::Tools
