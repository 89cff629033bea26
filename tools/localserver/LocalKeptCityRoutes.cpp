#include "tools/localserver/LocalKeptCityRoutes.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"

#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/Resource.h"
#include "model/user/BookMarkData.h"
#include "model/user/CityQueue.h"
#include "model/user/ItemEffect.h"
#include "model/user/User.h"
#include "model/user/UserAttendanceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "net/codec/AuctionBookmarkCodecs.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalKeptTroopRoutes.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Required;

// A step the rules refuse, by the code the client's own check of that rule throws.
[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// The first level of a family for a new building on a slot, by the client's checks in their order: the
// slot row, a free slot, a family with a first level, a slot that takes it, a free queue (`checkQueue`)
// and the prerequisite.
std::shared_ptr<const Model::Building> NewBuilding(const Model::UserComponents::UserCityComponent& city,
                                                   int32_t slotID, int32_t familyID, bool checkQueue) {
    const auto slot = Model::BuildingSlot::Get(slotID);
    if (!slot) Refuse(ExceptionCode::CityInvalidSlotID);
    if (const int32_t* key = city.Slots().TryGet(slotID); key && *key != 0)
        Refuse(ExceptionCode::CityAlreadyConstructed);
    if (Model::Building::GetFamilyID(familyID) != familyID || !Model::Building::Get(familyID))
        Refuse(ExceptionCode::CityInvalidBuildingID);
    const auto first = Model::Building::GetFirstLevel(familyID);
    if (!first) Refuse(ExceptionCode::CityInvalidBuildingID);
    if (!slot->Constructible(*first)) Refuse(ExceptionCode::CityInvalidSlot);
    if (checkQueue && city.ConstructionQueueFull()) Refuse(ExceptionCode::CityConstructionQueueFull);
    if (!city.IsSatisfied(first->Prerequisite())) Refuse(ExceptionCode::CityUnsatisfiedPrerequisite);
    return first;
}

// A new building's first level on a free slot, as the city's construction starts it: the slot takes the
// family's first level, the cost is paid and the construction queued under the keys the copy reserves.
void StartFirstLevel(Model::User& user, int32_t slotID, int32_t familyID) {
    auto& city = user.City();
    const auto first = NewBuilding(city, slotID, familyID, true);
    if (first->SlotCategory() == Model::BuildingSlotCategory::Resource &&
        !city.ConstructibleProductionBuilding())
        Refuse(ExceptionCode::CityProductionBuildingSlotFull);
    const auto cost = city.GetConstructCost(*first);
    if (!cost || !user.Inventory().Available(*cost)) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*cost);
    const int32_t buildingKey = user.ReserveClientObjectID();
    const int32_t queueID = user.ReserveClientObjectID();
    city.SetSlot(slotID, buildingKey);
    city.SetBuilding(buildingKey, familyID);
    city.AddQueue(std::make_shared<Model::CityQueue>(queueID, buildingKey, user.Time(), cost, 0));
    user.Statistics().StartConstruction(first->FamilyID(), first->Level());
}

// The standing building at the key with no construction on it.
std::shared_ptr<const Model::Building> IdleBuilding(const Model::UserComponents::UserCityComponent& city,
                                                    int32_t buildingKey) {
    if (!city.Buildings().ContainsKey(buildingKey)) Refuse(ExceptionCode::CityInvalidBuildingKey);
    if (city.Constructions().ContainsKey(buildingKey)) Refuse(ExceptionCode::CityConstructionNotFinished);
    const auto row = city.GetBuilding(buildingKey);
    if (!row) Refuse(ExceptionCode::CityInvalidBuildingData);
    return row;
}

std::shared_ptr<Model::CityQueue> RunningConstruction(Model::User& user, int32_t buildingKey) {
    const auto* queue = user.City().Constructions().TryGet(buildingKey);
    if (!queue || !*queue) Refuse(ExceptionCode::CityInvalidConstructionQueue);
    return *queue;
}

// Whether a construction of that cost and prerequisite may go: a start needs a free queue and the whole
// cost, an instant one the cost's items (the gold price stands for the resources).
void Constructible(const Model::User& user, const Model::Cost& cost, const Model::Prerequisite* prerequisite,
                   bool instant) {
    const auto& city = user.City();
    if (!instant && city.ConstructionQueueFull()) Refuse(ExceptionCode::CityConstructionQueueFull);
    if (prerequisite != nullptr)
        for (const int32_t id : prerequisite->Buildings())
            if (!city.HasBuilding(id)) Refuse(ExceptionCode::CityUnsatisfiedPrerequisite);
    if (instant) {
        std::shared_ptr<const Model::Item> missing;
        if (!user.Inventory().TryAvailableItem(cost, missing)) Refuse(ExceptionCode::GeneralInsufficientItem);
        return;
    }
    if (!user.Inventory().Available(cost)) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
}

// The instant price of a cost: gold (refused when short, before anything changes), then the resources held
// of it and its items.
void PayInstant(Model::User& user, const Model::Cost& cost) {
    auto& inventory = user.Inventory();
    std::shared_ptr<Model::Resource> consumed;
    const int32_t price =
        cost.GetInstantCash(inventory.Resource(), consumed, user.City().GetFreeConstructionSecond());
    if (inventory.Gold() < price) Refuse(ExceptionCode::GeneralInsufficientCash);
    inventory.PayGold(price, false, true);
    if (consumed) inventory.DecreaseResource(*consumed);
    if (cost.Items().Count() > 0) inventory.Consume(cost.Items());
}

// A level reached: the castle's level that ends the beginner's protection ends it.
void LevelReached(Model::User& user, int32_t buildingKey) {
    const auto row = user.City().GetBuilding(buildingKey);
    if (row && row->Trait() == Model::BuildingTrait::Castle &&
        row->Level() == Model::MagicValue::Get("magic.InitValue.RemoveBeginnerShieldByLv"))
        user.Buff().RemoveCityBuff(Model::ModifierTrait::BeginnerProtectCity);
}

void Upgrade(Model::User& user, int32_t buildingKey) {
    auto& city = user.City();
    const auto row = IdleBuilding(city, buildingKey);
    const auto next = row->NextBuilding();
    if (!next) Refuse(ExceptionCode::CityBuildingMaxLevel);
    const auto cost = city.GetUpgradeCost(*row);
    if (!cost) Refuse(ExceptionCode::CityInvalidBuildingData);
    Constructible(user, *cost, next->Prerequisite().get(), false);
    user.Inventory().Consume(*cost);
    city.AddQueue(
        std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), buildingKey, user.Time(), cost, 0));
    user.Statistics().StartConstruction(next->FamilyID(), next->Level());
}

// A demolition costs nothing: the queue carries the level's resources and its demolition time.
void Demolition(Model::User& user, int32_t buildingKey) {
    auto& city = user.City();
    const auto row = IdleBuilding(city, buildingKey);
    if (city.ConstructionQueueFull()) Refuse(ExceptionCode::CityConstructionQueueFull);
    const auto source = row->Cost() ? row->Cost()->Resource() : nullptr;
    auto cost = std::make_shared<Model::Cost>(row->DemolitionTime(), source ? source->food : 0,
                                              source ? source->wood : 0, source ? source->iron : 0,
                                              source ? source->mana : 0);
    city.AddQueue(std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), buildingKey, 1,
                                                     user.Time(), cost,
                                                     user.Status().Item(Model::ModifierTrait::None), true));
}

void Shorten(Model::User& user, int32_t buildingKey) {
    const auto queue = RunningConstruction(user, buildingKey);
    const int32_t remaining = queue->GetRemainTime(user.Time());
    const int32_t price = Model::Cost::GetShortenCash(remaining, user.City().GetFreeConstructionSecond());
    if (user.Inventory().Gold() < price) Refuse(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
    queue->Shorten(remaining);
}

// Half of the resources come back; a first construction takes its level-0 building and its slot along.
void Cancel(Model::User& user, int32_t buildingKey) {
    auto& city = user.City();
    const auto queue = RunningConstruction(user, buildingKey);
    if (queue->Finished(user.Time())) Refuse(ExceptionCode::CityAlreadyConstructed);
    city.RemoveQueue(buildingKey);
    user.Inventory().RefundOnlyResource(queue->Cost(), 0.5f);
    if (const int32_t* buildingID = city.Buildings().TryGet(buildingKey);
        buildingID && Model::Building::GetLevel(*buildingID) == 0) {
        if (const int32_t slotID = city.FindSlotID(buildingKey); slotID != 0) city.ClearSlot(slotID);
        city.ClearBuilding(buildingKey);
    }
}

void Complete(Model::User& user, int32_t buildingKey) {
    auto& city = user.City();
    const auto queue = RunningConstruction(user, buildingKey);
    if (!JobEnded(user.Time(), queue->EndTime())) Refuse(ExceptionCode::CityNotConstructed);
    if (!city.GetBuilding(buildingKey)) Refuse(ExceptionCode::CityInvalidBuildingData);
    user.Skin().BuildingLevelUp();
    city.RemoveQueue(buildingKey);
    city.Upgrade(buildingKey);
    LevelReached(user, buildingKey);
}

void Destroy(Model::User& user, int32_t buildingKey) {
    auto& city = user.City();
    const auto queue = RunningConstruction(user, buildingKey);
    if (!JobEnded(user.Time(), queue->EndTime())) Refuse(ExceptionCode::CityNotConstructed);
    city.RemoveQueue(buildingKey);
    if (const int32_t slotID = city.FindSlotID(buildingKey); slotID != 0) city.ClearSlot(slotID);
    city.ClearBuilding(buildingKey);
}

void Instant(Model::User& user, int32_t slotID, int32_t familyID) {
    auto& city = user.City();
    const auto first = NewBuilding(city, slotID, familyID, false);
    const auto cost = city.GetConstructCost(*first);
    if (!cost) Refuse(ExceptionCode::CityInvalidBuildingData);
    Constructible(user, *cost, nullptr, true);
    PayInstant(user, *cost);
    const int32_t buildingKey = user.ReserveClientObjectID();
    city.SetSlot(slotID, buildingKey);
    city.SetBuilding(buildingKey, familyID);
    city.Upgrade(buildingKey);
    user.Statistics().StartConstruction(first->FamilyID(), first->Level());
    LevelReached(user, buildingKey);
}

void InstantUpgrade(Model::User& user, int32_t buildingKey) {
    auto& city = user.City();
    const auto row = IdleBuilding(city, buildingKey);
    const auto next = row->NextBuilding();
    if (!next) Refuse(ExceptionCode::CityBuildingMaxLevel);
    const auto cost = city.GetUpgradeCost(*row);
    if (!cost) Refuse(ExceptionCode::CityInvalidBuildingData);
    Constructible(user, *cost, next->Prerequisite().get(), true);
    PayInstant(user, *cost);
    city.Upgrade(buildingKey);
    user.Statistics().StartConstruction(next->FamilyID(), next->Level());
    LevelReached(user, buildingKey);
}

// A production building's stock goes to the player (the local world's throne takes no tax).
void Collect(Model::User& user, int32_t buildingKey) {
    const auto* found = user.City().ProductionBuildings().TryGet(buildingKey);
    if (!found || !*found) Refuse(ExceptionCode::CityInvalidBuildingKey);
    (*found)->Collect(0);
}

// A route of one building key, applied to the player's copy.
template <class Signature>
void KeyRoute(LocalGameServer& server, const Model::Net::Route<Signature>& route,
              void (*apply)(Model::User&, int32_t)) {
    KeepOnSender(server, std::string(route.Name), [apply](Model::User& user, const ReceivedRequest& request) {
        apply(user, Required<int32_t>(request, 0));
    });
}

} // namespace

void KeepOnSender(LocalGameServer& server, const std::string& route,
                  std::function<void(Model::User&, const ReceivedRequest&)> apply) {
    LocalGameServer* const host = &server;
    server.SetRoute(route, [host, apply = std::move(apply)](const ReceivedRequest& request) {
        const auto player = host->Player(request.UserID);
        if (!player) return RouteValues::Refused(ExceptionCode::GeneralInvalidUserID);
        return AtStepMoment(*player, request, [&] {
            apply(*player, request);
            return ServerReply::Empty();
        });
    });
}

ServerReply AtStepMoment(Model::User& player, const ReceivedRequest& request,
                         const std::function<ServerReply()>& step) {
    // A refused step leaves the copy as it was, its clock too.
    const DateTime before = player.Now();
    player.SetNow(StepMoment(request, before));
    try {
        return step();
    } catch (const SkarvoException& refused) {
        player.SetNow(before);
        return RouteValues::Refused(refused.Code());
    } catch (const std::exception&) {
        player.SetNow(before);
        return RouteValues::Refused(ExceptionCode::General);
    }
}

DateTime StepMoment(const ReceivedRequest& request, DateTime now) {
    const DateTime stamped = RouteValues::StampedMoment(request, now);
    if (stamped == now) return now;
    return DateTime(stamped.Ticks() + StampUnitTicks - 1);
}

void InstallKeptCityRoutes(LocalGameServer& server) {
    InstallKeptTroopRoutes(server);
    const auto slotStep = [](void (*step)(Model::User&, int32_t, int32_t)) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            step(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1));
        };
    };
    KeepOnSender(server, std::string(Routes::Construction::Start.Name), slotStep(StartFirstLevel));
    KeepOnSender(server, std::string(Routes::Construction::Instant.Name), slotStep(Instant));
    KeyRoute(server, Routes::Construction::Upgrade, Upgrade);
    KeyRoute(server, Routes::Construction::Demolition, Demolition);
    KeyRoute(server, Routes::Construction::Shorten, Shorten);
    KeyRoute(server, Routes::Construction::Cancel, Cancel);
    KeyRoute(server, Routes::Construction::Complete, Complete);
    KeyRoute(server, Routes::Construction::Destroy, Destroy);
    KeyRoute(server, Routes::Construction::InstantUpgrade, InstantUpgrade);
    KeyRoute(server, Routes::Construction::Collect, Collect);
    // The forest over a castle level's production slots burnt away: the slots of that level open (a level
    // the castle has not reached is refused by the city's own code).
    KeyRoute(server, Routes::Construction::OpenProductionBuildingSlot,
             [](Model::User& user, int32_t level) { user.City().OpenProductionBuildingSlots(level); });
    // The day's attendance, counted by the client when the day comes: the VIP's days in a row and the
    // attendance event's turn with its reward (a day counted once, so a new login gets no second reward).
    KeepOnSender(server, std::string(Routes::Attendance::Check.Name),
                 [](Model::User& user, const ReceivedRequest&) {
                     user.Vip().CheckAttendance();
                     user.Attendance().Check();
                 });
    // The map's bookmarks and a city buff the client dropped.
    KeepOnSender(server, std::string(Routes::Preference::SaveBookmark.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     user.Preference().SaveBookmark(Required<Model::BookMarkData>(request, 0));
                 });
    KeepOnSender(server, std::string(Routes::Preference::RemoveBookmark.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     user.Preference().RemoveBookmark(Required<int64_t>(request, 0));
                 });
    KeepOnSender(server, std::string(Routes::Preference::RemoveBuff.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     user.Buff().RemoveCityBuff(
                         static_cast<Model::ModifierTrait>(Required<int32_t>(request, 0)));
                 });
    KeepOnSender(server, std::string(Routes::Item::BuyItem.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     Model::BuyItem(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1));
                 });
}

} // namespace Tarnwick::Skarvo::Tools
