#include "controllers/ConstructionController.h"

#include <string>

#include "app/scenes/SceneHelper.h"
#include "app/sound/SoundManager.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/PushNotification.h"
#include "data/Resource.h"
#include "data/ToastTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceMemberGrade.h"
#include "model/records/GameStates.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/world/Throne.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
constexpr std::string_view UpgradeCompletePush = "Push_AlarmUpgradeComplete";
constexpr std::string_view DestroyBuildingPush = "Push_AlarmDestroyBuilding";
constexpr std::string_view RemoveBeginnerShieldKey = "magic.InitValue.RemoveBeginnerShieldByLv";
constexpr std::string_view UpgradeSound = "Scene_UpgradeBuilding";

void Toast(GameController& game, Model::ToastTrait kind, const std::string& target) {
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(kind, target, std::string(), 0);
}

bool IsCastle(const Model::Building& building) {
    return building.Trait() == Model::BuildingTrait::Castle;
}

// The first level of a family, for a new building on a slot: the slot row (1101), a free slot (1112), a
// family id with a first level (1105), a slot that takes it (1102) and its prerequisite (1108).
std::shared_ptr<const Model::Building> CheckNewBuilding(const Model::UserComponents::UserCityComponent& city,
                                                        int32_t slotID, int32_t buildingFamilyID,
                                                        bool checkQueue) {
    const auto slot = Model::BuildingSlot::Get(slotID);
    if (!slot) Fail(ExceptionCode::CityInvalidSlotID);
    if (const int32_t* key = city.Slots().TryGet(slotID); key && *key != 0)
        Fail(ExceptionCode::CityAlreadyConstructed);
    if (Model::Building::GetFamilyID(buildingFamilyID) != buildingFamilyID ||
        !Model::Building::Get(buildingFamilyID))
        Fail(ExceptionCode::CityInvalidBuildingID);
    const auto first = Model::Building::GetFirstLevel(buildingFamilyID);
    if (!first) Fail(ExceptionCode::CityInvalidBuildingID);
    if (!slot->Constructible(*first)) Fail(ExceptionCode::CityInvalidSlot);
    if (checkQueue && city.ConstructionQueueFull()) Fail(ExceptionCode::CityConstructionQueueFull);
    if (!city.IsSatisfied(first->Prerequisite())) Fail(ExceptionCode::CityUnsatisfiedPrerequisite);
    return first;
}

// The standing building at the key (1104) with no construction on it (1111).
std::shared_ptr<const Model::Building> CheckIdleBuilding(const Model::UserComponents::UserCityComponent& city,
                                                         int32_t buildingKey) {
    if (!city.Buildings().ContainsKey(buildingKey)) Fail(ExceptionCode::CityInvalidBuildingKey);
    if (city.Constructions().ContainsKey(buildingKey)) Fail(ExceptionCode::CityConstructionNotFinished);
    const auto row = city.GetBuilding(buildingKey);
    if (!row) Fail(ExceptionCode::CityInvalidBuildingData);
    return row;
}

// Pays the instant price of a cost: gold first (1005 when short, before anything else changes), then the
// resources the player holds of it and its items.
void PayInstant(Model::User& user, const Model::Cost& cost) {
    auto& inventory = user.Inventory();
    std::shared_ptr<Model::Resource> consumed;
    const int32_t price =
        cost.GetInstantCash(inventory.Resource(), consumed, user.City().GetFreeConstructionSecond());
    inventory.PayGold(price, false, true);
    if (consumed) inventory.DecreaseResource(*consumed);
    if (cost.Items().Count() > 0) inventory.Consume(cost.Items());
}
} // namespace

std::optional<ExceptionCode>
ConstructionController::ConstructionRefusal(const Model::User& user, const Model::Cost* cost,
                                            const Model::Prerequisite* prerequisite, bool instant) {
    const auto& city = user.City();
    if (!instant && city.ConstructionQueueFull()) return ExceptionCode::CityConstructionQueueFull;
    if (prerequisite != nullptr)
        for (const int32_t id : prerequisite->Buildings())
            if (!city.HasBuilding(id)) return ExceptionCode::CityUnsatisfiedPrerequisite;
    if (cost == nullptr) return std::nullopt;
    if (instant) {
        // The gold price stands for the resources; the items must be held.
        std::shared_ptr<const Model::Item> missing;
        if (!user.Inventory().TryAvailableItem(*cost, missing)) return ExceptionCode::GeneralInsufficientItem;
        return std::nullopt;
    }
    if (!user.Inventory().Available(*cost)) return ExceptionCode::GeneralUnsatisfiedCost;
    return std::nullopt;
}

Model::User& ConstructionController::User() const {
    return game.LoggedInUser();
}

std::shared_ptr<Model::CityQueue> ConstructionController::RequireQueue(int32_t buildingKey) const {
    const auto* queue = User().City().Constructions().TryGet(buildingKey);
    if (!queue || !*queue) Fail(ExceptionCode::CityInvalidConstructionQueue);
    return *queue;
}

void ConstructionController::LocalPush(int32_t buildingKey, std::string_view rowKey, int32_t seconds) {
    const auto row = Model::PushNotification::Get(rowKey);
    if (!row) {
        Logger::Warning("No push notification row {0}", {FormatArg(std::string(rowKey))});
        return;
    }
    const DateTime local =
        LocalPushNotificationManager::Clock ? LocalPushNotificationManager::Clock() : TimeHelper::UtcNow();
    LocalPushNotificationManager::Instance()->SendLocalPush(
        buildingKey, DateTime(local.Ticks() + int64_t{seconds} * TimeSpan::TicksPerSecond), row->Desc(),
        row->Key(), row->SettingGroup());
}

std::shared_ptr<Model::CityQueue> ConstructionController::StartFirstLevel(int32_t slotID,
                                                                          int32_t buildingFamilyID) {
    auto& user = User();
    auto& city = user.City();
    const auto first = CheckNewBuilding(city, slotID, buildingFamilyID, true);
    if (first->SlotCategory() == Model::BuildingSlotCategory::Resource &&
        !city.ConstructibleProductionBuilding())
        Fail(ExceptionCode::CityProductionBuildingSlotFull);
    const auto cost = city.GetConstructCost(*first);
    if (!user.Inventory().Available(*cost)) Fail(ExceptionCode::GeneralUnsatisfiedCost);

    user.Inventory().Consume(*cost);
    const int32_t buildingKey = user.ReserveClientObjectID();
    const int32_t queueID = user.ReserveClientObjectID();
    auto queue = std::make_shared<Model::CityQueue>(queueID, buildingKey, user.Time(), cost, 0);
    city.SetSlot(slotID, buildingKey);
    city.SetBuilding(buildingKey, buildingFamilyID);
    city.AddQueue(queue);
    user.Statistics().StartConstruction(first->FamilyID(), first->Level());
    Wire::Send(game.Net(), Routes::Construction::Start, slotID, buildingFamilyID);
    SceneHelper::Content::UpdateResource();
    LocalPush(buildingKey, UpgradeCompletePush, cost->Time());
    return queue;
}

std::shared_ptr<Model::CityQueue> ConstructionController::Upgrade(int32_t buildingKey) {
    auto& user = User();
    auto& city = user.City();
    const auto row = CheckIdleBuilding(city, buildingKey);
    const auto next = row->NextBuilding();
    if (!next) Fail(ExceptionCode::CityBuildingMaxLevel);
    const auto cost = city.GetUpgradeCost(*row);
    if (const auto refusal = ConstructionRefusal(user, cost.get(), next->Prerequisite().get(), false))
        Fail(*refusal);

    user.Inventory().Consume(*cost);
    auto queue =
        std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), buildingKey, user.Time(), cost, 0);
    city.AddQueue(queue);
    user.Statistics().StartConstruction(next->FamilyID(), next->Level());
    Wire::Send(game.Net(), Routes::Construction::Upgrade, buildingKey);
    SceneHelper::Content::UpdateResource();
    LocalPush(buildingKey, UpgradeCompletePush, cost->Time());
    return queue;
}

std::shared_ptr<Model::CityQueue> ConstructionController::Demolition(int32_t buildingKey) {
    auto& user = User();
    auto& city = user.City();
    const auto row = CheckIdleBuilding(city, buildingKey);
    if (city.ConstructionQueueFull()) Fail(ExceptionCode::CityConstructionQueueFull);

    // The level's own resources with the demolition time; nothing is paid for it.
    const auto source = row->Cost() ? row->Cost()->Resource() : nullptr;
    auto cost = std::make_shared<Model::Cost>(row->DemolitionTime(), source ? source->food : 0,
                                              source ? source->wood : 0, source ? source->iron : 0,
                                              source ? source->mana : 0);
    auto queue =
        std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), buildingKey, 1, user.Time(), cost,
                                           user.Status().Item(Model::ModifierTrait::None), true);
    city.AddQueue(queue);
    Wire::Send(game.Net(), Routes::Construction::Demolition, buildingKey);
    SceneHelper::Content::UpdateResource();
    LocalPush(buildingKey, DestroyBuildingPush, cost->Time());
    return queue;
}

void ConstructionController::Shorten(int32_t buildingKey) {
    auto& user = User();
    const auto queue = RequireQueue(buildingKey);
    const int32_t remaining = queue->GetRemainTime(user.Time());
    const int32_t price = Model::Cost::GetShortenCash(remaining, user.City().GetFreeConstructionSecond());
    if (user.Inventory().Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
    queue->Shorten(remaining);
    Wire::Send(game.Net(), Routes::Construction::Shorten, buildingKey);
    SceneHelper::Content::UpdateResource();
    LocalPushNotificationManager::Instance()->RemoveLocalPush(buildingKey);
}

void ConstructionController::Cancel(int32_t buildingKey) {
    auto& user = User();
    auto& city = user.City();
    const auto queue = RequireQueue(buildingKey);
    if (queue->Finished(user.Time())) Fail(ExceptionCode::CityAlreadyConstructed);
    city.RemoveQueue(buildingKey);
    user.Inventory().RefundOnlyResource(queue->Cost(), 0.5f);
    // A first construction leaves nothing behind: its level-0 building and its slot go.
    if (const int32_t* buildingID = city.Buildings().TryGet(buildingKey);
        buildingID && Model::Building::GetLevel(*buildingID) == 0) {
        if (const int32_t slotID = city.FindSlotID(buildingKey); slotID != 0) city.ClearSlot(slotID);
        city.ClearBuilding(buildingKey);
    }
    Wire::Send(game.Net(), Routes::Construction::Cancel, buildingKey);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Collector::UpdateCollector(buildingKey);
    LocalPushNotificationManager::Instance()->RemoveLocalPush(buildingKey);
}

void ConstructionController::Complete(int32_t buildingKey) {
    auto& user = User();
    auto& city = user.City();
    const auto queue = RequireQueue(buildingKey);
    if (!queue->Finished(user.Time())) Fail(ExceptionCode::CityNotConstructed);
    const auto before = city.GetBuilding(buildingKey);
    if (!before) Fail(ExceptionCode::CityInvalidBuildingData);
    // The active castle skin follows the castle level; it looks before the level changes.
    user.Skin().BuildingLevelUp();
    city.RemoveQueue(buildingKey);
    city.Upgrade(buildingKey);
    Wire::Send(game.Net(), Routes::Construction::Complete, buildingKey);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    SceneHelper::Collector::RefreshEmptyNominationBubble();
    Toast(game, Model::ToastTrait::BuildingBuild, before->Name());
    SceneHelper::Construction::Complete(buildingKey, IsCastle(*before));
    OnBuildingLevelUp(buildingKey);
}

void ConstructionController::Destroy(int32_t buildingKey) {
    auto& user = User();
    auto& city = user.City();
    const auto queue = RequireQueue(buildingKey);
    if (!queue->Finished(user.Time())) Fail(ExceptionCode::CityNotConstructed);
    city.RemoveQueue(buildingKey);
    Wire::Send(game.Net(), Routes::Construction::Destroy, buildingKey);
    if (const int32_t slotID = city.FindSlotID(buildingKey); slotID != 0) city.ClearSlot(slotID);
    city.ClearBuilding(buildingKey);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    Toast(game, Model::ToastTrait::BuildingRemove, std::string());
}

int32_t ConstructionController::Instant(int32_t slotID, int32_t buildingFamilyID) {
    auto& user = User();
    auto& city = user.City();
    const auto first = CheckNewBuilding(city, slotID, buildingFamilyID, false);
    const auto cost = city.GetConstructCost(*first);
    std::shared_ptr<const Model::Item> missing;
    if (!user.Inventory().TryAvailableItem(*cost, missing)) Fail(ExceptionCode::GeneralInsufficientItem);

    PayInstant(user, *cost);
    const int32_t buildingKey = user.ReserveClientObjectID();
    city.SetSlot(slotID, buildingKey);
    city.SetBuilding(buildingKey, buildingFamilyID);
    city.Upgrade(buildingKey);
    user.Statistics().StartConstruction(first->FamilyID(), first->Level());
    Wire::Send(game.Net(), Routes::Construction::Instant, slotID, buildingFamilyID);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    SceneHelper::Collector::RefreshEmptyNominationBubble();
    SceneHelper::Construction::Complete(buildingKey, IsCastle(*first));
    OnBuildingLevelUp(buildingKey);
    return buildingKey;
}

void ConstructionController::InstantUpgrade(int32_t buildingKey) {
    auto& user = User();
    auto& city = user.City();
    const auto row = CheckIdleBuilding(city, buildingKey);
    const auto next = row->NextBuilding();
    if (!next) Fail(ExceptionCode::CityBuildingMaxLevel);
    const auto cost = city.GetUpgradeCost(*row);
    if (const auto refusal = ConstructionRefusal(user, cost.get(), next->Prerequisite().get(), true))
        Fail(*refusal);

    PayInstant(user, *cost);
    city.Upgrade(buildingKey);
    user.Statistics().StartConstruction(next->FamilyID(), next->Level());
    Wire::Send(game.Net(), Routes::Construction::InstantUpgrade, buildingKey);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    SceneHelper::Collector::RefreshEmptyNominationBubble();
    SceneHelper::Construction::Complete(buildingKey, IsCastle(*next));
    OnBuildingLevelUp(buildingKey);
}

void ConstructionController::OnBuildingLevelUp(int32_t buildingKey) {
    auto& user = User();
    const auto row = user.City().GetBuilding(buildingKey);
    if (row && IsCastle(*row)) {
        if (row->Level() == Model::MagicValue::Get(RemoveBeginnerShieldKey))
            user.Buff().RemoveCityBuff(Model::ModifierTrait::BeginnerProtectCity);
    } else if (PlayEffect) {
        PlayEffect(UpgradeSound);
    } else {
        SoundManager::Instance()->Play2DEffectPop(UpgradeSound, 1.0f);
    }
    LocalPushNotificationManager::Instance()->RemoveLocalPush(buildingKey);
}

void ConstructionController::Collect(int32_t buildingKey) {
    auto& user = User();
    const auto* found = user.City().ProductionBuildings().TryGet(buildingKey);
    if (!found || !*found) Fail(ExceptionCode::CityInvalidBuildingKey);

    // The master of an alliance other than the throne's conqueror pays the throne's tax.
    int32_t taxRate = 0;
    const auto& states = game.GameStates();
    const auto& alliance = game.CurrentAlliance();
    if (states && states->Throne && states->Throne->ConqueredAllianceID() != 0 && alliance &&
        alliance->ID() != states->Throne->ConqueredAllianceID()) {
        const auto member = alliance->Member().Get(user.ID());
        if (member && member->Grade() == Model::AllianceMemberGrade::Master) taxRate = states->TaxRate();
    }
    (*found)->Collect(taxRate);
    Wire::Send(game.Net(), Routes::Construction::Collect, buildingKey);
    SceneHelper::Content::UpdateResource();
}

void ConstructionController::OpenProductionBuildingSlot(int32_t targetCastleLevel) {
    User().City().OpenProductionBuildingSlots(targetCastleLevel);
    Wire::Send(game.Net(), Routes::Construction::OpenProductionBuildingSlot, targetCastleLevel);
}

void ConstructionController::Swap(int32_t slotID1, int32_t slotID2) {
    auto& city = User().City();
    const int32_t* found1 = city.Slots().TryGet(slotID1);
    const int32_t key1 = found1 ? *found1 : 0;
    const int32_t* found2 = city.Slots().TryGet(slotID2);
    const int32_t key2 = found2 ? *found2 : 0;
    if (key1 == 0) Fail(ExceptionCode::CityInvalidSlotID);
    city.ClearSlot(slotID1);
    if (key2 != 0) {
        city.SetSlot(slotID1, key2);
        city.ClearSlot(slotID2);
    } else if (found2) {
        // A slot entry without a building is dropped so the building can take it.
        city.ClearSlot(slotID2);
    }
    city.SetSlot(slotID2, key1);
}

void ConstructionController::ConstructionPossibleForFree(int32_t slotID, int32_t buildingFamilyID,
                                                         std::function<void(bool)> onResponse) {
    const auto request = Wire::Request(game.Net(), Routes::Construction::ConstructionPossibleForFree, slotID,
                                       buildingFamilyID);
    Wire::OnComplete<bool>(request, [onResponse = Wire::Caller(request, std::move(onResponse))](bool reply) {
        if (onResponse) onResponse(reply);
    });
}

void ConstructionController::UpgradeableForFree(int32_t buildingKey, std::function<void(bool)> onResponse) {
    const auto request = Wire::Request(game.Net(), Routes::Construction::UpgradeableForFree, buildingKey);
    Wire::OnComplete<bool>(request, [onResponse = Wire::Caller(request, std::move(onResponse))](bool reply) {
        if (onResponse) onResponse(reply);
    });
}

void ConstructionController::UpdateEffectCastleLevel(std::function<void(bool)> callback) {
    const auto request = Wire::Request(game.Net(), Routes::Construction::UpdateEffectCastleLevel);
    Wire::OnComplete<bool>(request,
                           [this, callback = Wire::Caller(request, std::move(callback))](bool reply) {
                               if (reply) {
                                   auto& city = User().City();
                                   city.SetEffectCastleLevel(city.CastleLevel());
                               }
                               if (callback) callback(reply);
                           });
}

} // namespace Tarnwick::Skarvo::Client::Controller
