/*
 * Turns each training action into a step on the player's model, a message to the server, screen
 * refreshes and a change to the building's local notification. A model step that throws ends the
 * action there, so nothing is sent or drawn for a refused order. The building key ties the parts
 * together: the start of a timed job records a notification under it, and the later calls that
 * end, shorten or cancel the job remove it. The cost overloads stand apart: they funnel into a
 * single model function and touch no controller state.
 */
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
#include "model/user/CityJobSteps.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
// The id is the building key that SendLocalPush recorded the notification under.
void RemovePush(int32_t id) {
    LocalPushNotificationManager::Instance()->RemoveLocalPush(id);
}
} // namespace

// Asks the game controller anew on each call, so this class keeps no reference to a player of its
// own.
Model::User& TrainingController::User() const {
    return game.LoggedInUser();
}

std::shared_ptr<Model::Cost>
TrainingController::CalculateTrainingCost(const Model::User& user, const Model::Troop& troop, int32_t amount,
                                          std::shared_ptr<Model::Cost>& cost, int32_t& speedBoost) {
    return Model::TrainingCost(user, troop, amount, cost, speedBoost);
}

std::shared_ptr<Model::Cost> TrainingController::CalculateTrainingCost(const Model::User& user,
                                                                       const Model::Troop& troop,
                                                                       int32_t amount,
                                                                       std::shared_ptr<Model::Cost>& cost) {
    // The full overload needs a place to put the speed rate; callers of this form want just the
    // cost, so the rate is dropped.
    int32_t speedBoost = 0;
    return CalculateTrainingCost(user, troop, amount, cost, speedBoost);
}

std::shared_ptr<Model::Cost> TrainingController::CalculateTrainingCost(const Model::User& user,
                                                                       int32_t troopID, int32_t amount,
                                                                       std::shared_ptr<Model::Cost>& cost) {
    const auto troop = Model::Troop::Get(troopID);
    // The dereference below needs a real troop, so an unknown id has to end here.
    if (!troop) Fail(ExceptionCode::TroopInvalidID);
    return CalculateTrainingCost(user, *troop, amount, cost);
}

std::string_view TrainingController::PushKeyOf(int32_t troopID) {
    // The family decides the text, not the single troop: a troop whose family is 2205000 gets the
    // golem key, whatever its own id.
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
    // A missing row costs the player no more than the notification. When StartTraining calls, the
    // job is already in the model and sent, so a warning fits better than an exception.
    if (!row) {
        Logger::Warning("No push notification row {0}", {FormatArg(std::string(key))});
        return;
    }
    // Clock is an optional hook; without one the due time is counted from UTC.
    const DateTime local =
        LocalPushNotificationManager::Clock ? LocalPushNotificationManager::Clock() : TimeHelper::UtcNow();
    // The seconds are widened before the multiplication to keep the product in 64 bits. At
    // 10,000,000 ticks a second, for example, 215 seconds would already pass the int32 limit.
    LocalPushNotificationManager::Instance()->SendLocalPush(
        buildingKey, DateTime(local.Ticks() + int64_t{traintime} * TimeSpan::TicksPerSecond), row->Desc(),
        row->Key(), row->SettingGroup());
}

void TrainingController::StartTraining(int32_t buildingKey, int32_t troopID, int32_t count) {
    // The queue the model step returns is kept for its cost, whose time sets when the notification
    // is due.
    const auto queue = Model::StartTraining(User(), buildingKey, troopID, count);
    Wire::Send(game.Net(), Routes::Training::StartTraining, buildingKey, troopID, count);
    SceneHelper::Content::UpdateResource();
    // The notification keeps the time at normal speed.
    SendLocalPush(buildingKey, troopID, queue->Cost()->Time());
}

// The model step takes no building key; here the key serves the message, the troop review and the
// notification.
void TrainingController::InstantTraining(int32_t buildingKey, int32_t troopID, int32_t count) {
    const auto troop = Model::InstantTraining(User(), troopID, count);
    Wire::Send(game.Net(), Routes::Training::InstantTraining, buildingKey, troopID, count);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    // ShowToast is an optional presenter callback, so it is tested before the call; the training
    // stands without it.
    if (game.Presenter().ShowToast)
        game.Presenter().ShowToast(Model::ToastTrait::TroopTrain, troop->Name(), std::string(), count);
    SceneHelper::Training::InsertTroopReviewDirection(buildingKey, troopID, count);
    RemovePush(buildingKey);
}

// The recorded due time was worked out from the unshortened job, so the notification is removed
// and none is recorded in its place.
void TrainingController::ShortenTraining(int32_t buildingKey) {
    Model::ShortenTraining(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Training::ShortenTraining, buildingKey);
    SceneHelper::Content::UpdateResource();
    RemovePush(buildingKey);
}

// Changes no model and sends nothing: it attaches the collector, and CompleteTraining does the
// rest.
void TrainingController::FinishTraining(int32_t buildingKey) {
    SceneHelper::Collector::AttachTrainingCollector(buildingKey);
}

void TrainingController::CompleteTraining(int32_t buildingKey) {
    // The caller knows only the building, so the troop and the count for the review are read from
    // the job that the model step returns.
    const auto queue = Model::CompleteTraining(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Training::CompleteTraining, buildingKey);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Training::InsertTroopReviewDirection(buildingKey, queue->TargetID(), queue->Count());
    RemovePush(buildingKey);
}

void TrainingController::CancelTraining(int32_t buildingKey) {
    Model::CancelTraining(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Training::CancelTraining, buildingKey);
    SceneHelper::Content::UpdateResource();
    RemovePush(buildingKey);
}

// Dismissal belongs to no building, so there is no key to send and no notification to remove.
void TrainingController::Retire(int32_t troopID, int32_t count) {
    Model::RetireTroops(User(), troopID, count);
    Wire::Send(game.Net(), Routes::Training::Retire, troopID, count);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Training::UpdateTroopReviewDirection();
}

} // namespace Tarnwick::Skarvo::Client::Controller
