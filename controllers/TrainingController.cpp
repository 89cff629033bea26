#include "controllers/TrainingController.h"

#include <string>

#include "app/scenes/SceneHelper.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Cost.h"
#include "data/PushNotification.h"
#include "data/Troop.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::ModifierTrait;
using Model::TroopCategory;

namespace {
std::shared_ptr<Model::CityQueue> RequireTraining(const Model::User& user, int32_t buildingKey) {
    const auto* found = user.Army().Trainings().TryGet(buildingKey);
    if (!found || !*found) Fail(ExceptionCode::TrainingQueueInvalid);
    return *found;
}

void RemovePush(int32_t id) {
    LocalPushNotificationManager::Instance()->RemoveLocalPush(id);
}
} // namespace

Model::User& TrainingController::User() const {
    return game.LoggedInUser();
}

std::shared_ptr<Model::Cost>
TrainingController::CalculateTrainingCost(const Model::User& user, const Model::Troop& troop, int32_t amount,
                                          std::shared_ptr<Model::Cost>& cost, int32_t& speedBoost) {
    if (!troop.Cost()) Fail(ExceptionCode::TroopInvalidID);
    cost = *troop.Cost() * amount;
    ModifierTrait rate = ModifierTrait::SpeedupTrainSoldierRate;
    if (troop.Category() == TroopCategory::Dragon)
        rate = ModifierTrait::SpeedupTrainDragonRate;
    else if (troop.Category() == TroopCategory::Golem)
        rate = ModifierTrait::SpeedupTrainGolemRate;
    speedBoost = user.Status().Item(rate);
    return cost->AsReduced(speedBoost);
}

std::shared_ptr<Model::Cost> TrainingController::CalculateTrainingCost(const Model::User& user,
                                                                       const Model::Troop& troop,
                                                                       int32_t amount,
                                                                       std::shared_ptr<Model::Cost>& cost) {
    int32_t speedBoost = 0;
    return CalculateTrainingCost(user, troop, amount, cost, speedBoost);
}

std::shared_ptr<Model::Cost> TrainingController::CalculateTrainingCost(const Model::User& user,
                                                                       int32_t troopID, int32_t amount,
                                                                       std::shared_ptr<Model::Cost>& cost) {
    const auto troop = Model::Troop::Get(troopID);
    if (!troop) Fail(ExceptionCode::TroopInvalidID);
    return CalculateTrainingCost(user, *troop, amount, cost);
}

std::string_view TrainingController::PushKeyOf(int32_t troopID) {
    switch (Model::Troop::GetFamilyID(troopID)) {
    case 2205000:
        return "Push_AlarmTrainGolemComplete";
    case 2206000:
        return "Push_AlarmTrainDragonComplete";
    default:
        // The four soldier families, and any family the table adds later.
        return "Push_AlarmTrainTroopsComplete";
    }
}

void TrainingController::SendLocalPush(int32_t buildingKey, int32_t troopID, int32_t traintime) {
    const std::string_view key = PushKeyOf(troopID);
    const auto row = Model::PushNotification::Get(key);
    if (!row) {
        Logger::Warning("No push notification row {0}", {FormatArg(std::string(key))});
        return;
    }
    const DateTime local =
        LocalPushNotificationManager::Clock ? LocalPushNotificationManager::Clock() : TimeHelper::UtcNow();
    LocalPushNotificationManager::Instance()->SendLocalPush(
        buildingKey, DateTime(local.Ticks() + int64_t{traintime} * TimeSpan::TicksPerSecond), row->Desc(),
        row->Key(), row->SettingGroup());
}

std::shared_ptr<const Model::Troop> TrainingController::CheckOrder(int32_t troopID, int32_t count) const {
    const auto& user = User();
    auto troop = Model::Troop::Get(troopID);
    if (!troop) Fail(ExceptionCode::TroopInvalidID);
    // A count below 1 would turn the cost into a refund.
    if (count < 1) Fail(ExceptionCode::TroopInvalidCount);
    if (troop->Category() == TroopCategory::Golem &&
        int64_t{user.Army().TotalGolemCount()} + count >
            user.Status().Item(ModifierTrait::CapacityGolemValue))
        Fail(ExceptionCode::TroopGolemCapacityExceed);
    return troop;
}

void TrainingController::StartTraining(int32_t buildingKey, int32_t troopID, int32_t count) {
    auto& user = User();
    const auto troop = CheckOrder(troopID, count);
    if (user.Army().Trainings().ContainsKey(buildingKey)) Fail(ExceptionCode::TrainingQueueAlreadyExist);
    std::shared_ptr<Model::Cost> cost;
    int32_t speedBoost = 0;
    const auto reduced = CalculateTrainingCost(user, *troop, count, cost, speedBoost);
    if (!user.Inventory().Available(*reduced)) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*reduced);
    user.Army().AddTraining(buildingKey,
                            std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), troopID, count,
                                                               user.Time(), cost, speedBoost, false));
    Wire::Send(game.Net(), Routes::Training::StartTraining, buildingKey, troopID, count);
    SceneHelper::Content::UpdateResource();
    // The notification keeps the time at normal speed.
    SendLocalPush(buildingKey, troopID, cost->Time());
}

void TrainingController::InstantTraining(int32_t buildingKey, int32_t troopID, int32_t count) {
    auto& user = User();
    auto& inventory = user.Inventory();
    const auto troop = CheckOrder(troopID, count);
    std::shared_ptr<Model::Cost> cost;
    const auto reduced = CalculateTrainingCost(user, *troop, count, cost);
    std::shared_ptr<Model::Resource> consumed;
    const int32_t price = reduced->GetInstantCash(inventory.Resource(), consumed, 0);
    if (inventory.Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    inventory.PayGold(price, false, true);
    if (consumed) inventory.DecreaseResource(*consumed);
    user.Army().AddTroops(troopID, count);
    user.Statistics().Train(*troop, count);
    Wire::Send(game.Net(), Routes::Training::InstantTraining, buildingKey, troopID, count);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    if (game.Presenter().ShowToast)
        game.Presenter().ShowToast(Model::ToastTrait::TroopTrain, troop->Name(), std::string(), count);
    SceneHelper::Training::InsertTroopReviewDirection(buildingKey, troopID, count);
    RemovePush(buildingKey);
}

void TrainingController::ShortenTraining(int32_t buildingKey) {
    auto& user = User();
    const auto queue = RequireTraining(user, buildingKey);
    const int32_t remaining = queue->GetRemainTime(user.Time());
    const int32_t price = user.GetShortenCash(remaining, 0);
    if (user.Inventory().Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
    queue->Shorten(remaining);
    Wire::Send(game.Net(), Routes::Training::ShortenTraining, buildingKey);
    SceneHelper::Content::UpdateResource();
    RemovePush(buildingKey);
}

void TrainingController::FinishTraining(int32_t buildingKey) {
    SceneHelper::Collector::AttachTrainingCollector(buildingKey);
}

void TrainingController::CompleteTraining(int32_t buildingKey) {
    auto& user = User();
    const auto queue = RequireTraining(user, buildingKey);
    if (user.Time() < queue->EndTime()) Fail(ExceptionCode::TrainingFinishTimeInvalid);
    const auto troop = Model::Troop::Get(queue->TargetID());
    if (!troop) Fail(ExceptionCode::TroopInvalidID);
    const int32_t troopID = queue->TargetID();
    const int32_t count = queue->Count();
    user.Army().AddTroops(troopID, count);
    user.Statistics().Train(*troop, count);
    user.Army().RemoveTraining(buildingKey);
    Wire::Send(game.Net(), Routes::Training::CompleteTraining, buildingKey);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Training::InsertTroopReviewDirection(buildingKey, troopID, count);
    RemovePush(buildingKey);
}

void TrainingController::CancelTraining(int32_t buildingKey) {
    auto& user = User();
    const auto queue = RequireTraining(user, buildingKey);
    user.Inventory().Refund(queue->Cost(), 0.5f);
    user.Army().RemoveTraining(buildingKey);
    Wire::Send(game.Net(), Routes::Training::CancelTraining, buildingKey);
    SceneHelper::Content::UpdateResource();
    RemovePush(buildingKey);
}

void TrainingController::Retire(int32_t troopID, int32_t count) {
    User().Army().RemoveTroops(troopID, count);
    Wire::Send(game.Net(), Routes::Training::Retire, troopID, count);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Training::UpdateTroopReviewDirection();
}

} // namespace Tarnwick::Skarvo::Client::Controller
