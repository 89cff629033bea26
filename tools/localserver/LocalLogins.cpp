#include "tools/localserver/LocalLogins.h"

#include "model/records/GameStates.h"
#include "model/records/LoginResult.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/world/Throne.h"
#include "tools/localserver/LocalEquipmentRoutes.h"
#include "tools/localserver/LocalEventRoutes.h"
#include "tools/localserver/LocalHeroRoutes.h"
#include "tools/localserver/LocalMailRoutes.h"
#include "tools/localserver/LocalMiniGame.h"
#include "tools/localserver/LocalPaymentRoutes.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalThroneRoutes.h"

namespace Tarnwick::Skarvo::Tools {

std::shared_ptr<Model::User> MakeLocalPlayer(Model::IRandom& random, int32_t id, bool returning) {
    auto user = Model::User::Create(random);
    user->SetID(id);
    SetUpMiniGamePlayer(*user);
    SetUpMailPlayer(*user);
    SetUpForgePlayer(*user);
    SetUpHeroHallPlayer(*user);
    if (returning) user->General().SetTutorialPhase(Model::User::MaxTutorialPhase);
    return user;
}

std::vector<uint8_t> LoginResultBody(std::shared_ptr<Model::User> player, const LoginExtras& extras) {
    auto result = std::make_shared<Model::LoginResult>();
    result->User = std::move(player);
    if (extras.Events && extras.SampleEvents) extras.Events->FillLogin(*result);
    result->GameStates = std::make_shared<Model::GameStates>(1, "local");
    result->GameStates->Throne = std::make_shared<Model::World::Throne>();
    if (extras.Throne) extras.Throne->FillLogin(*result);
    result->Created = !extras.Returning;
    result->Payment = LocalPaymentOffer();
    result->PusherConfig = std::make_shared<Model::PusherConfig>();
    result->PusherConfig->AppID = "local";
    result->PusherConfig->Key = extras.ChannelKey;
    result->PusherConfig->Cluster = "loopback";
    return RouteValues::Body(result);
}

} // namespace Tarnwick::Skarvo::Tools
