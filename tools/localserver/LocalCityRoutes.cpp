#include "tools/localserver/LocalCityRoutes.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/Troop.h"
#include "model/records/ServerRecords.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace Wire = Model::Net;

using RouteValues::Arg;
using RouteValues::Body;

void InstallCityRoutes(LocalGameServer& server) {
    LocalGameServer* const self = &server;
    // The city showed a returning player's banishment notice: the server stops sending its time.
    server.SetRoute(Routes::City::ShownBanishedPopup, [self](const ReceivedRequest& request) {
        if (const auto player = self->Player(request.UserID))
            player->General().SetBanishedTime(DateTime::MinValue);
        return ServerReply::None();
    });
    // Sent, without an answer, by the first login of a player: the server's view of the player starts its
    // happenings' clock there. A clock started before is kept, the send refused (the client sends only
    // while its copy has none).
    server.SetRoute(Routes::Happening::SetInitialTime, [self](const ReceivedRequest& request) {
        const auto player = self->Player(request.UserID);
        if (!player) return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralInvalidUserID));
        const auto at = Arg<DateTime>(request, 0);
        if (!at) return ServerReply::Error(static_cast<int32_t>(ExceptionCode::NetInvalidPacket));
        if (player->City().HappeningInitialTime() != DateTime::MinValue)
            return ServerReply::Error(static_cast<int32_t>(ExceptionCode::Happening));
        player->City().SetHappeningInitialTime(*at);
        return ServerReply::None();
    });
    // A happening claimed by the player: the model's rules decide (a refusal is answered with its code).
    server.SetRoute(Routes::Happening::CompleteHappening, [self](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        const auto player = self->Player(request.UserID);
        if (!id || !player)
            return ServerReply::Error(static_cast<int32_t>(ExceptionCode::HappeningInvalidID));
        try {
            player->City().CompleteHappening(*id);
        } catch (const SkarvoException& refused) {
            return ServerReply::Error(static_cast<int32_t>(refused.Code()));
        }
        return ServerReply::None();
    });
    // Sent, without an answer, by the daily attendance check of the city (InstallKeptCityRoutes counts it).
    server.SetRoute(Routes::Attendance::Check, [](const ReceivedRequest&) { return ServerReply::None(); });
    // Map bookmarks: the client keeps its own copy and awaits no answer.
    server.SetRoute(Routes::Preference::SaveBookmark,
                    [](const ReceivedRequest&) { return ServerReply::None(); });
    server.SetRoute(Routes::Preference::RemoveBookmark,
                    [](const ReceivedRequest&) { return ServerReply::None(); });
    // The mail routes, the unread counts the HUD asks for included, are InstallMailRoutes's.

    // A removed city buff: the client drops its own record and awaits no answer.
    server.SetRoute(Routes::Preference::RemoveBuff,
                    [](const ReceivedRequest&) { return ServerReply::None(); });
    // Items: the client checks and applies a purchase, a use and a buy-and-use itself and sends them without
    // waiting, except the use of a chest, whose contents come with the answer: the local world's chests
    // hold nothing, so the answer is an empty reward.
    server.SetRoute(Routes::Item::BuyItem, [](const ReceivedRequest&) { return ServerReply::None(); });
    server.SetRoute(Routes::Item::BuyAndUse, [](const ReceivedRequest&) { return ServerReply::None(); });
    server.SetRoute(Routes::Item::UseItem, [](const ReceivedRequest& request) {
        int32_t itemID = 0;
        if (!request.Args.empty() && request.Args[0]) {
            try {
                itemID = Wire::TopLevel<int32_t>::Read(*request.Args[0]);
            } catch (const std::exception&) {
                itemID = 0; // an unreadable id names no chest
            }
        }
        const auto item = Model::Item::Get(itemID);
        if (!item || item->ModifierTrait() != Model::ModifierTrait::OpenChest) return ServerReply::None();
        return ServerReply::Value(Body(std::make_shared<Model::GachaParameter>()));
    });
    // City construction: the client checks and applies every construction step itself and sends it without
    // waiting for an answer (InstallKeptCityRoutes takes them on the server's copy). The two questions of a
    // free finish are answered by the rule that the job's time fits in the player's free construction time
    // (the server's view of the player: a building it does not know is not free).
    const auto none = [](const ReceivedRequest&) { return ServerReply::None(); };
    server.SetRoute(Routes::Construction::Start, none);
    server.SetRoute(Routes::Construction::Upgrade, none);
    server.SetRoute(Routes::Construction::Demolition, none);
    server.SetRoute(Routes::Construction::Cancel, none);
    server.SetRoute(Routes::Construction::Shorten, none);
    server.SetRoute(Routes::Construction::Instant, none);
    server.SetRoute(Routes::Construction::InstantUpgrade, none);
    server.SetRoute(Routes::Construction::Collect, none);
    server.SetRoute(Routes::Construction::Complete, none);
    server.SetRoute(Routes::Construction::Destroy, none);
    // The castle's level-up show was seen: the shown level becomes the castle's level.
    server.SetRoute(Routes::Construction::UpdateEffectCastleLevel, [self](const ReceivedRequest& request) {
        const auto player = self->Player(request.UserID);
        if (!player) return ServerReply::Value(Body(false));
        player->City().SetEffectCastleLevel(player->City().CastleLevel());
        return ServerReply::Value(Body(true));
    });
    server.SetRoute(Routes::Construction::ConstructionPossibleForFree,
                    [self](const ReceivedRequest& request) {
                        const auto family = Arg<int32_t>(request, 1);
                        const auto player = self->Player(request.UserID);
                        const auto first = family ? Model::Building::GetFirstLevel(*family) : nullptr;
                        const auto cost = first && player ? player->City().GetConstructCost(*first) : nullptr;
                        const bool free = cost && cost->Time() <= player->City().GetFreeConstructionSecond();
                        return ServerReply::Value(Body(free));
                    });
    server.SetRoute(Routes::Construction::UpgradeableForFree, [self](const ReceivedRequest& request) {
        const auto key = Arg<int32_t>(request, 0);
        const auto player = self->Player(request.UserID);
        if (!player) return ServerReply::Value(Body(false));
        // A key without a building is refused by the city's own code (the model throws it).
        if (!key || !player->City().Buildings().ContainsKey(*key))
            return RouteValues::Refused(ExceptionCode::CityInvalidBuildingKey);
        const auto row = player->City().GetBuilding(*key);
        const auto cost = row && row->NextBuilding() ? player->City().GetUpgradeCost(*row) : nullptr;
        const bool free = cost && cost->Time() <= player->City().GetFreeConstructionSecond();
        return ServerReply::Value(Body(free));
    });
}

std::optional<int32_t> PlaceBuilding(Model::User& user, const Model::Building& level,
                                     Model::BuildingSlotCategory category) {
    auto& city = user.City();
    for (const auto& slot : Model::BuildingSlot::All()) {
        if (!slot || slot->Category() != category || city.Slots().ContainsKey(slot->ID())) continue;
        const int32_t key = user.ReserveClientObjectID();
        city.SetSlot(slot->ID(), key);
        city.SetBuilding(key, level.ID());
        city.UpdateModifier(key, level, true);
        return key;
    }
    return std::nullopt;
}

std::optional<int32_t> PlaceFirstLevel(Model::User& user, int32_t family,
                                       Model::BuildingSlotCategory category) {
    const auto first = Model::Building::GetFirstLevel(family);
    return first ? PlaceBuilding(user, *first, category) : std::nullopt;
}

void SetUpClinicPlayer(Model::User& user) {
    constexpr int32_t ClinicFamily = 1101100;
    // The first tier's infantry and cavalry, some of each.
    constexpr std::pair<int32_t, int32_t> Wounded[] = {{4010101, 20}, {4010201, 10}};
    PlaceFirstLevel(user, ClinicFamily, Model::BuildingSlotCategory::City);
    for (const auto& [troop, count] : Wounded)
        if (Model::Troop::Get(troop)) user.Army().AddWoundedTroops(troop, count);
}

void SetUpDragonPlayer(Model::User& user) {
    constexpr int32_t CopperDragon = 2206001;
    constexpr int32_t BrassDragon = 2206002;
    constexpr int32_t BronzeDragon = 2206003;
    for (const int32_t dragon : {CopperDragon, BrassDragon})
        if (Model::Troop::Get(dragon)) user.Army().AddTroops(dragon, 1);
    if (Model::Troop::Get(BronzeDragon)) user.Army().AddWoundedTroops(BronzeDragon, 1);
}

void SetUpPodiumPlayer(Model::User& user) {
    constexpr int32_t PodiumFamily = 1101600;
    PlaceFirstLevel(user, PodiumFamily, Model::BuildingSlotCategory::City);
}

void SetUpEstablishedCityPlayer(Model::User& user) {
    constexpr int32_t VaultFamily = 1100300;
    constexpr int32_t EmbassyFamily = 1101200;
    constexpr int32_t BoardFamily = 1101000;
    constexpr int32_t JailFamily = 1100600;
    // The alliance's war stone: its lords and troops a rally the player leads takes.
    constexpr int32_t ObeliskFamily = 1101500;
    for (const int32_t family : {VaultFamily, EmbassyFamily, BoardFamily, JailFamily, ObeliskFamily})
        PlaceFirstLevel(user, family, Model::BuildingSlotCategory::City);
}

void SetUpVeteranCastlePlayer(Model::User& user) {
    constexpr int32_t FarmFamily = 1120100;
    constexpr int32_t InstantUpgradesGold = 100000;
    auto& city = user.City();
    const int32_t castleKey = city.CastleBuildingKey();
    const int32_t shieldEnds = Model::MagicValue::Get("magic.InitValue.RemoveBeginnerShieldByLv");
    for (auto castle = city.GetBuilding(castleKey);
         castle && castle->Level() + 1 < shieldEnds && castle->NextBuilding();
         castle = city.GetBuilding(castleKey))
        city.Upgrade(castleKey);
    // The castle's level-up shows were seen as it rose.
    city.SetEffectCastleLevel(city.CastleLevel());
    // The castle's upper levels ask for the farm's last one.
    if (const auto farm = PlaceFirstLevel(user, FarmFamily, Model::BuildingSlotCategory::Resource))
        while (city.GetBuilding(*farm) && city.GetBuilding(*farm)->NextBuilding())
            city.Upgrade(*farm);
    user.Inventory().DepositGold(InstantUpgradesGold, 0);
}

void SetUpCitySpeedUpPlayer(Model::User& user) {
    constexpr int32_t SpeedUpsOfAKind = 2;
    for (const auto trait :
         {Model::ModifierTrait::ShortenConstructionValue, Model::ModifierTrait::ShortenAllValue})
        if (const auto items = Model::Item::Get(trait))
            for (const auto& item : *items)
                if (item) user.Inventory().AddItem(item->ID(), SpeedUpsOfAKind);
}

} // namespace Tarnwick::Skarvo::Tools
