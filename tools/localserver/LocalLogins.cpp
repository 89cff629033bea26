#include "tools/localserver/LocalLogins.h"

#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/MagicValue.h"
#include "model/records/GameStates.h"
#include "model/records/LoginResult.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Throne.h"
#include "model/world/WorldMap.h"
#include "tools/localserver/LocalAllianceRoutes.h"
#include "tools/localserver/LocalCityRoutes.h"
#include "tools/localserver/LocalEquipmentRoutes.h"
#include "tools/localserver/LocalEventRoutes.h"
#include "tools/localserver/LocalHeroRoutes.h"
#include "tools/localserver/LocalLordRoutes.h"
#include "tools/localserver/LocalMailRoutes.h"
#include "tools/localserver/LocalMarchRoutes.h"
#include "tools/localserver/LocalMarketRoutes.h"
#include "tools/localserver/LocalMiniGame.h"
#include "tools/localserver/LocalPaymentRoutes.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalThroneRoutes.h"
#include "tools/localserver/LocalWorldAreas.h"
#include "tools/localserver/LocalWorldFeatureRoutes.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

// A new player's city starts with a sawmill on its first production slot that has stood unharvested for an
// hour, so its harvest bubble shows from the start (one built now shows it only after the pop-up time); the
// other opened production slots stay empty, and the farm is the player's to build.
void SetUpSawmillPlayer(Model::User& user) {
    constexpr int32_t SawmillFamily = 1120200;
    constexpr int32_t UnharvestedSeconds = 3600;
    const auto key = PlaceFirstLevel(user, SawmillFamily, Model::BuildingSlotCategory::Resource);
    if (!key) return;
    if (const auto* record = user.City().ProductionBuildings().TryGet(*key); record && *record) {
        const int32_t since = TimeHelper::Second() - UnharvestedSeconds;
        (*record)->updateTime = since;
        (*record)->collectedTime = since;
    }
}

// A returning player's lord came home from a battle wounded: its health stands below its maximum (the
// castle's) and recovers by the hour from the login on, as the lord's health screen shows it.
void SetUpWoundedLord(Model::User& user) {
    constexpr int32_t HealthLeftPercent = 60;
    auto& general = user.General();
    general.SetLastUpdatedHP(general.MaxHP() * HealthLeftPercent / 100);
    general.SetHPUpdateTime(user.Now());
}

// Every player's castle stands on the map from the start, at the same place of an area of its own (the
// sample sites stand at fixed places of every area, clear of it).
Model::World::Coordinate CastleLocation(int32_t id) {
    constexpr int32_t Areas = 50;
    const int32_t n = id < 0 ? 0 : id;
    return Model::World::Coordinate(108 + Model::World::WorldMap::AreaTileWidth * (n % Areas),
                                    108 + Model::World::WorldMap::AreaTileHeight * (n / Areas % Areas));
}

} // namespace

void SetUpBleedingLord(Model::User& user) {
    constexpr int32_t BleedingSeconds = 3600;
    user.General().UpdateBleeding(user.Now(), user.Now() + TimeSpan::FromSeconds(BleedingSeconds));
    // The gold his stitching costs is put by with it: stitched, he holds the gold a wounded lord holds.
    user.Inventory().DepositGold(Model::MagicValue::Get("magic.InitValue.CostOfPreventBleeding"), 0);
}

std::string LocalPlayerName(int32_t id) {
    return "Lord" + std::to_string(id);
}

std::shared_ptr<Model::User> MakeLocalPlayer(Model::IRandom& random, int32_t id, bool returning,
                                             bool veteran) {
    auto user = Model::User::Create(random);
    user->SetID(id);
    // The copy keeps the server's clock from its making on (the routes bring it forward): what it starts
    // is timed as the client times it.
    user->SetNow(TimeHelper::UtcNow());
    // Every lord has a name from the start: the chat's lines, the player cards and the searches show it.
    user->General().SetName(LocalPlayerName(id));
    user->World().SetCityLocation(CastleLocation(id));
    SetUpMiniGamePlayer(*user);
    SetUpForgePlayer(*user);
    SetUpHeroHallPlayer(*user);
    SetUpClinicPlayer(*user);
    SetUpPodiumPlayer(*user);
    SetUpSawmillPlayer(*user);
    if (returning) {
        user->General().SetTutorialPhase(Model::User::MaxTutorialPhase);
        SetUpWoundedLord(*user);
        SetUpMailPlayer(*user);
        SetUpDragonPlayer(*user);
        SetUpMasterworkPlayer(*user);
        SetUpFinishedCraftPlayer(*user);
        SetUpAlliancePlayer(*user);
        SetUpCapturedHeroPlayer(*user);
        SetUpFallenHeroPlayer(*user);
        SetUpGemHolderPlayer(*user);
        SetUpTradingPlayer(*user);
        SetUpEstablishedCityPlayer(*user);
        SetUpCitySpeedUpPlayer(*user);
        SetUpJailerPlayer(*user);
        SetUpSeasonedLordPlayer(*user);
        SetUpChapterPlayer(*user);
        SetUpMarchSpeedUpPlayer(*user);
        if (veteran) SetUpVeteranCastlePlayer(*user);
    }
    return user;
}

void SetUpDormantReturn(Model::User& user) {
    constexpr int64_t DaysSinceTheMove = 2;
    user.General().SetBanishedTime(DateTime(user.Now().Ticks() - DaysSinceTheMove * TimeSpan::TicksPerDay));
}

std::vector<uint8_t> LoginResultBody(std::shared_ptr<Model::User> player, const LoginExtras& extras) {
    auto result = std::make_shared<Model::LoginResult>();
    result->User = std::move(player);
    if (extras.Events && extras.SampleEvents) extras.Events->FillLogin(*result);
    result->GameStates = std::make_shared<Model::GameStates>(1, "local");
    result->GameStates->Throne = std::make_shared<Model::World::Throne>();
    if (extras.Throne) extras.Throne->FillLogin(*result);
    if (extras.SampleAttack && result->User)
        result->MarchAlerts.push_back(LocalWorldAreas::NeighbourAttack(
            result->User->World().CityLocation(), result->User->ID(), TimeHelper::UtcNow()));
    result->Created = !extras.Returning;
    result->Payment = LocalPaymentOffer();
    result->PusherConfig = std::make_shared<Model::PusherConfig>();
    result->PusherConfig->AppID = "local";
    result->PusherConfig->Key = extras.ChannelKey;
    result->PusherConfig->Cluster = "loopback";
    for (const auto& fill : extras.Fills)
        fill(*result);
    return RouteValues::Body(result);
}

} // namespace Tarnwick::Skarvo::Tools
