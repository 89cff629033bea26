/*
 * Carries the city's timed jobs (construction, research, training, healing, wake-up) through their
 * steps by handing them to the feature controllers of the running game. A processor looks its
 * queue up in the current user's model, either by building key or as the player's single queue of
 * that kind. Most steps call the controller first and then raise the matching scene event with the
 * building key, so listeners react to a job the controller has already been told about;
 * construction raises no event here. Where a completion toast names its target, that is read
 * before the controller completes the job.
 */
#include "city/queues/CityQueueProcessors.h"

#include <string>

#include "app/scenes/SceneHelper.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/StudyController.h"
#include "controllers/TrainingController.h"
#include "controllers/TreatmentController.h"
#include "controllers/WakeupController.h"
#include "core/StandardExceptions.h"
#include "core/StringFormat.h"
#include "data/Building.h"
#include "data/Research.h"
#include "data/Troop.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserTreatmentComponent.h"

namespace Tarnwick::Skarvo::Client {

using Controller::GameController;

namespace {

GameController& Game() {
    // The instance is dereferenced untested, so a step may run only while the game controller
    // exists.
    return *GameController::Instance();
}

void Toast(Model::ToastTrait trait, const std::string& target, int32_t number) {
    Controller::ShowToast(trait, target, {}, number);
}

// Research, training and healing have no demolition.
[[noreturn]] void NoDemolition() {
    throw NotSupportedException("This job is never demolished.");
}

std::optional<BuildingGaugeIconInfos> TroopIcons(int32_t troopID) {
    const auto troop = Model::Troop::Get(troopID);
    if (!troop) return std::nullopt;
    // The tier is padded to two digits to match the sprite names: tier 3 gives "Roman_03", tier 12
    // gives "Roman_12".
    return BuildingGaugeIconInfos{troop->IconName(),
                                  StringFormat::Format("Roman_{0:00}", {FormatArg(troop->Tier())})};
}

std::string TroopName(int32_t troopID) {
    const auto troop = Model::Troop::Get(troopID);
    // An unknown troop id gives an empty name, so the completion toast still goes out.
    return troop ? troop->Name() : std::string();
}

} // namespace

// ---- construction ----

ConstructionQueueProcessor::ConstructionQueueProcessor(std::shared_ptr<Model::CityQueue> queue)
    : CityQueueProcessor(queue ? queue->TargetID() : 0) {
    // The base initialiser has already read the key from the queue, so the pointer can be moved
    // from here. A null queue gives key 0.
    SetQueue(std::move(queue));
}

int32_t ConstructionQueueProcessor::FreeSeconds() const {
    return CurrentUser().City().GetFreeConstructionSecond();
}

std::shared_ptr<Model::CityQueue> ConstructionQueueProcessor::GetCityQueue() const {
    // TryGet yields a pointer to the stored shared pointer, or null without a construction under
    // this key. Returning a copy keeps the queue alive for the caller even if the entry is removed
    // meanwhile.
    const auto* queue = CurrentUser().City().Constructions().TryGet(BuildingKey());
    return queue != nullptr ? *queue : nullptr;
}

void ConstructionQueueProcessor::StartController(int32_t, int32_t) {
    // The target and count are ignored: an upgrade is fully named by its building key.
    Game().Construction().Upgrade(BuildingKey());
}

void ConstructionQueueProcessor::Shorten() {
    Game().Construction().Shorten(BuildingKey());
}

void ConstructionQueueProcessor::CancelController() {
    Game().Construction().Cancel(BuildingKey());
}

void ConstructionQueueProcessor::DemolitionController() {
    Game().Construction().Destroy(BuildingKey());
}

void ConstructionQueueProcessor::CompleteController() {
    Game().Construction().Complete(BuildingKey());
}

int32_t ConstructionQueueProcessor::GetTargetID() const {
    if (!Queue()) return 0;
    // The lookup goes by the queue's target key and not by BuildingKey, and returns the design id,
    // which is a different number from the key.
    const auto building = CurrentUser().City().GetBuilding(Queue()->TargetID());
    return building ? building->ID() : 0;
}

// ---- research ----

std::shared_ptr<Model::CityQueue> ResearchQueueProcessor::GetCityQueue() const {
    // There is one study per player, so the building key plays no part in the lookup, unlike
    // construction and training.
    return CurrentUser().Research().Study();
}

void ResearchQueueProcessor::StartController(int32_t targetID, int32_t) {
    Game().Study().Start(targetID);
    SceneHelper::Construction::QueueStart(BuildingKey());
}

void ResearchQueueProcessor::Shorten() {
    Game().Study().Shorten();
}

void ResearchQueueProcessor::CancelController() {
    Game().Study().Cancel();
    SceneHelper::Construction::QueueCancel(BuildingKey());
}

void ResearchQueueProcessor::FinishController() {
    // A finished research tells no controller; the study stays as it is until CompleteController
    // runs.
    SceneHelper::Construction::QueueFinish(BuildingKey());
}

void ResearchQueueProcessor::DemolitionController() {
    NoDemolition();
}

void ResearchQueueProcessor::CompleteController() {
    const auto research = Model::Research::Get(TargetID());
    Toast(Model::ToastTrait::ResearchComplete, research ? research->Name() : std::string(), 0);
    Game().Study().Complete();
    SceneHelper::Construction::QueueComplete(BuildingKey());
}

// ---- training ----

std::shared_ptr<Model::CityQueue> TrainingQueueProcessor::GetCityQueue() const {
    const auto* queue = CurrentUser().Army().Trainings().TryGet(BuildingKey());
    return queue != nullptr ? *queue : nullptr;
}

void TrainingQueueProcessor::StartController(int32_t targetID, int32_t count) {
    // Trainings are kept per building, so each training call passes the building key along.
    Game().Training().StartTraining(BuildingKey(), targetID, count);
    SceneHelper::Construction::QueueStart(BuildingKey());
}

void TrainingQueueProcessor::Shorten() {
    Game().Training().ShortenTraining(BuildingKey());
}

void TrainingQueueProcessor::CancelController() {
    Game().Training().CancelTraining(BuildingKey());
    SceneHelper::Construction::QueueCancel(BuildingKey());
}

void TrainingQueueProcessor::FinishController() {
    Game().Training().FinishTraining(BuildingKey());
    SceneHelper::Construction::QueueFinish(BuildingKey());
}

void TrainingQueueProcessor::DemolitionController() {
    NoDemolition();
}

void TrainingQueueProcessor::CompleteController() {
    Toast(Model::ToastTrait::TroopTrain, TroopName(TargetID()), Count());
    Game().Training().CompleteTraining(BuildingKey());
    SceneHelper::Construction::QueueComplete(BuildingKey());
}

std::optional<BuildingGaugeIconInfos> TrainingQueueProcessor::TryGetBuildingGaugeIconInfos() const {
    return TroopIcons(TargetID());
}

// ---- healing ----

std::shared_ptr<Model::CityQueue> TreatmentQueueProcessor::GetCityQueue() const {
    return CurrentUser().Treatment().Queue();
}

void TreatmentQueueProcessor::StartController(const TroopMap& troops) {
    // This overload is not virtual and the two-number start does nothing, so a healing can be
    // started only by a caller that holds this concrete type.
    Game().Treatment().Start(troops);
    SceneHelper::Construction::QueueStart(BuildingKey());
}

void TreatmentQueueProcessor::Shorten() {
    Game().Treatment().Shorten();
}

void TreatmentQueueProcessor::CancelController() {
    SceneHelper::Construction::QueueCancel(BuildingKey());
}

void TreatmentQueueProcessor::FinishController() {
    Game().Treatment().Finish();
    SceneHelper::Construction::QueueFinish(BuildingKey());
}

void TreatmentQueueProcessor::DemolitionController() {
    NoDemolition();
}

void TreatmentQueueProcessor::CompleteController() {
    // A healing can cover several troop kinds, so its toast carries neither a name nor a count.
    Toast(Model::ToastTrait::CompleteHeal, std::string(), 0);
    Game().Treatment().Complete();
    SceneHelper::Construction::QueueComplete(BuildingKey());
}

// ---- wake-up ----

std::shared_ptr<Model::CityQueue> WakeupQueueProcessor::GetCityQueue() const {
    return CurrentUser().City().WakeupQueue();
}

void WakeupQueueProcessor::StartController(int32_t, int32_t) {
    Game().Wakeup().Start();
    SceneHelper::Construction::QueueStart(BuildingKey());
}

void WakeupQueueProcessor::FinishController() {
    SceneHelper::Collector::AttachWakeupBubble();
    SceneHelper::Construction::QueueFinish(BuildingKey());
}

void WakeupQueueProcessor::CompleteController() {
    Toast(Model::ToastTrait::TroopTrain, TroopName(TargetID()), Count());
    Game().Wakeup().Complete();
    SceneHelper::Construction::QueueComplete(BuildingKey());
}

std::optional<BuildingGaugeIconInfos> WakeupQueueProcessor::TryGetBuildingGaugeIconInfos() const {
    return TroopIcons(TargetID());
}

} // namespace Tarnwick::Skarvo::Client
