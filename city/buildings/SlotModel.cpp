/*
 * Ties a slot of the city to the player's data: it finds the building that stands there, keeps a
 * matching model on show and passes the stages of a construction on to the city's callbacks. The
 * slot row leads to a building key and the key to a building id, so the row must be set before
 * anything else gives a useful answer. The job is not kept here but looked up by that key each
 * time. SetConstructionAction subscribes the hide step to the cancel, finish and complete events,
 * which the ProcessAfter methods raise. Completion also brings the model up to date.
 */
#include "city/buildings/SlotModel.h"

#include <utility>

#include "app/scenes/SceneManager.h"
#include "city/actors/ProductionBuildingModel.h"
#include "city/scene/CityScene.h"
#include "core/LogAssist.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using BuildingRow = Skarvo::Model::Building;
using Localization::Translator;

// A copy is a new slot: no row, model, callbacks or subscribers of its original, and a life of its own for
// the completions it files.
SlotModel::SlotModel(const SlotModel& other) : Client::Scenes::Model(other), IProcessorAfterInvoker() {}

bool SlotModel::CityShown() {
    // Jobs outlive the city scene, so their callbacks can arrive while another scene is shown;
    // steps that touch the building's view ask this first.
    return SceneManager::Verify() && SceneManager::Instance()->SceneIs<CityScene>();
}

std::int32_t SlotModel::BuildingKey() const {
    const auto user = CurrentUser();
    if (!user || !buildingSlot) return 0;
    const std::int32_t* key = user->City().Slots().TryGet(buildingSlot->ID());
    // Zero stands for no user, no slot row and no building on the slot alike.
    return key != nullptr ? *key : 0;
}

std::int32_t SlotModel::CurrentBuildingID() const {
    const auto user = CurrentUser();
    if (!user || !buildingSlot) return 0;
    const auto& city = user->City();
    // The lookup takes two steps, slot id to building key and key to building id: slot 7 may hold
    // key 31, and key 31 may stand for building 1203. A gap in either step gives 0, which
    // UpdateBuildingModel reads as an empty slot.
    const std::int32_t* key = city.Slots().TryGet(buildingSlot->ID());
    if (key == nullptr) return 0;
    const std::int32_t* id = city.Buildings().TryGet(*key);
    return id != nullptr ? *id : 0;
}

bool SlotModel::HasBuildingModel() const {
    BuildingModel* model = buildingModel.Get();
    // An empty slot can carry an EmptyBuildingModel, so a non-null model alone does not mean a
    // building stands here.
    return model != nullptr && dynamic_cast<EmptyBuildingModel*>(model) == nullptr;
}

std::optional<float> SlotModel::BubbleGaugeValue() const {
    const auto* production = dynamic_cast<const ProductionBuildingModel*>(buildingModel.Get());
    if (production == nullptr) return std::nullopt;
    const int32_t max = production->MaxAmount();
    // A maximum of zero or less counts as full, which also avoids dividing by zero; otherwise 30
    // of 120 gives 0.25.
    return max <= 0 ? 1.0f : static_cast<float>(production->Amount()) / static_cast<float>(max);
}

std::optional<Skarvo::Model::ResourceType> SlotModel::BubbleProductionResource() const {
    const auto* production = dynamic_cast<const ProductionBuildingModel*>(buildingModel.Get());
    if (production == nullptr || !production->ProductionBuilding()) return std::nullopt;
    return production->ResourceType();
}

const ModelAnchor* SlotModel::GetModelAnchor() const {
    return HasBuildingModel() ? buildingModel->GetModelAnchor() : nullptr;
}

void SlotModel::SetBuildingSlot(std::shared_ptr<const Skarvo::Model::BuildingSlot> slot) {
    buildingSlot = std::move(slot);
}

void DefaultSlotModel::SetBuildingSlot(std::shared_ptr<const Skarvo::Model::BuildingSlot> slot) {
    // The row must be stored before the update, because CurrentBuildingID reads the slot id from
    // it and gives 0 without one.
    SlotModel::SetBuildingSlot(std::move(slot));
    UpdateBuildingModel();
}

void ConstructibleSlotModel::SetBuildingSlot(std::shared_ptr<const Skarvo::Model::BuildingSlot> slot) {
    SlotModel::SetBuildingSlot(std::move(slot));
    UpdateBuildingModel();
}

// Brings the model in line with the player's data. A missing model is created, an empty one is
// replaced once a building exists, and a real one is replaced by the empty kind once the id is 0.
// A real model is kept when the id moves from one building to another, say from 101 to 102. The
// result is the current model, or null if none could be made.
BuildingModel* SlotModel::UpdateBuildingModel() {
    const std::int32_t id = CurrentBuildingID();
    BuildingModel* model = buildingModel.Get();
    if (model == nullptr) {
        buildingModel = BuildingModel::CreateModel(*this, id);
    } else if (dynamic_cast<EmptyBuildingModel*>(model) != nullptr) {
        if (id != 0) {
            // The old object is destroyed at once, so that two models never stand on the slot
            // together.
            Motor::Object::DestroyImmediate(model->gameObject());
            buildingModel = BuildingModel::CreateModel(*this, id);
        }
    } else if (id == 0) {
        Motor::Object::DestroyImmediate(model->gameObject());
        buildingModel = BuildingModel::CreateModel(*this, 0);
    }
    // The pointer is read again because the branches above may have destroyed the model it pointed
    // to.
    model = buildingModel.Get();
    if (model == nullptr) return nullptr;
    model->SetupNameTag();
    if (auto* queueBuilding = dynamic_cast<QueueBuildingModel*>(model);
        queueBuilding != nullptr && showConstructionAction) {
        // The building keeps this callback, so it refers to the slot weakly; a slot that is gone
        // is skipped.
        Motor::Ref<SlotModel> self(this);
        queueBuilding->SetSummaryAction(showConstructionAction, [self](SlotModel*) {
            if (SlotModel* slot = self.Get()) slot->RunHideActions();
        });
    }
    return model;
}

void SlotModel::SetConstructionAction(ShowAction showSummaryAction, HideAction hideSummaryAction) {
    // Both callbacks are needed; if either is missing, the earlier pair and its subscriptions stay
    // as they were.
    if (!showSummaryAction || !hideSummaryAction) {
        LogAssist::Error("====== Error - SlotModel::SetSummaryAction - (parameter)");
        return;
    }
    showConstructionAction = std::move(showSummaryAction);
    hideConstructionAction = std::move(hideSummaryAction);
    // A second call replaces the callbacks without hiding twice.
    ViewEvent<Client::Scenes::Model*>* events[3] = {&cancelEvent, &finishEvent, &completeEvent};
    Motor::Ref<SlotModel> self(this);
    for (int i = 0; i < 3; ++i) {
        // A subscription key of 0 means that none was made yet, so the first call has nothing to
        // remove.
        if (hideSubscriptions[i] != 0) events[i]->Remove(hideSubscriptions[i]);
        hideSubscriptions[i] = events[i]->Add([self](Client::Scenes::Model*) {
            if (SlotModel* slot = self.Get()) slot->RunHideActions();
        });
    }
    // This comes last so that a start reported for the adopted construction already finds the show
    // callback in place.
    InitializeQueue();
}

void SlotModel::RunHideActions() {
    // The city's hide callback runs before the finish actions. Both also run on a cancel, since
    // all three events lead here.
    if (hideConstructionAction) hideConstructionAction(this);
    // A handler may take itself out while the others run.
    const auto actions = finishActions;
    // The loop walks the copy, so an action removed by an earlier one still runs this time and is
    // gone from the next run on.
    for (const auto& [key, action] : actions)
        if (action) action(this);
}

std::int32_t SlotModel::AddFinishAction(HideAction action) {
    if (!action) {
        LogAssist::Error("====== Error - SlotModel::AddFinishAction - (parameter)");
        return 0;
    }
    finishActions.emplace(++lastFinishKey, std::move(action));
    // The key is what the caller needs for RemoveFinishAction; 0 is kept for a refused action, and
    // removal rejects it.
    return lastFinishKey;
}

void SlotModel::RemoveFinishAction(std::int32_t key) {
    if (key == 0) {
        LogAssist::Error("====== Error - SlotModel::RemoveFinishAction - (parameter)");
        return;
    }
    finishActions.erase(key);
}

void SlotModel::InitializeQueue() {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    const auto user = CurrentUser();
    if (queues == nullptr || !user) return;
    const auto* queue = user->City().Constructions().TryGet(BuildingKey());
    // Two cases end here: no construction under this key, and an entry that holds a null queue.
    if (queue == nullptr || !*queue) return;
    queues->SetInvoker(this);
    queues->StartConstruction(*queue, this);
}

std::shared_ptr<ICityQueueJob> SlotModel::Job() const {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    return queues != nullptr ? queues->GetJob(BuildingKey()) : nullptr;
}

bool SlotModel::IsQueueing() const {
    const auto job = Job();
    // A job can still exist after it stops queueing, so having a job is not enough.
    return job && job->IsQueueing();
}

std::string SlotModel::GetQueueingName() const {
    const auto row = BuildingRow::Get(CurrentBuildingID());
    const std::int32_t level = row ? row->Level() : 0;
    // The label names the level being built, one above the current: a level 4 building reads
    // "Lv.5". The demolition name keeps the current level, "Lv.4". Without a design row the label
    // is "Lv.1 " with no name.
    return "Lv." + std::to_string(level + 1) + " " + (row ? row->Name() : std::string());
}

std::string SlotModel::GetDemolitionQueueingName() const {
    const auto row = BuildingRow::Get(CurrentBuildingID());
    return ::TextKey::Get("DemolishBuilding", {"Lv." + std::to_string(row ? row->Level() : 0)});
}

std::string SlotModel::GetShortenName(std::int32_t, std::int32_t) const {
    return Translator::Get("$$건물 업그레이드 즉시 완료");
}

std::string SlotModel::GetShortenDesc(std::int32_t, std::int32_t) const {
    return Translator::Get("$$보석을 사용하여 업그레이드를 즉시 완료 하시겠습니까?");
}

std::string SlotModel::GetQueueingShortenName() const {
    const auto job = Job();
    // Zeros stand in when there is no job, so overrides of GetShortenName must accept a target and
    // count of 0.
    return GetShortenName(job ? job->TargetID() : 0, job ? job->Count() : 0);
}

std::string SlotModel::GetQueueingShortenDesc() const {
    const auto job = Job();
    return GetShortenDesc(job ? job->TargetID() : 0, job ? job->Count() : 0);
}

std::string SlotModel::GetSupportMessage(std::int32_t) const {
    const auto user = CurrentUser();
    const auto job = Job();
    if (!user || !job) return {};
    // Fails with 1104 for a key without a building; a building id without its design row names nothing.
    const auto row = user->City().GetBuilding(job->TargetID());
    if (!row) return {};
    return ::TextKey::Get("UITextAllianceHelpBuilding", {row->Level(), row->Name()});
}

void SlotModel::ProcessAfterStart() {
    if (showConstructionAction) showConstructionAction(this, GetQueueingName());
}

void SlotModel::ProcessAfterStartDemolition() {
    if (showConstructionAction) showConstructionAction(this, GetDemolitionQueueingName());
}

void SlotModel::ProcessAfterCancel() {
    cancelEvent.Raise(this);
}

void SlotModel::ProcessAfterFinish() {
    finishEvent.Raise(this);
    // Finishing only refreshes the name tag; the model itself is brought up to date when the job
    // completes.
    if (CityShown())
        if (BuildingModel* model = buildingModel.Get()) model->SetupNameTag();
}

void SlotModel::ProcessAfterComplete() {
    // The event goes first, so the hide and finish actions run before the model may be replaced.
    completeEvent.Raise(this);
    ConstructionComplete();
}

void SlotModel::ProcessAfterSupported(const std::string& userName) {
    const auto job = Job();
    // The message method is virtual and may fail for kinds without alliance help, so it is built
    // before the toast is touched.
    const std::string message = GetSupportMessage(job ? job->TargetID() : 0);
    if (UIManager::Verify())
        UIManager::Instance()->ShowToast(Skarvo::Model::ToastTrait::AllianceHelpReceived, userName, message,
                                         0);
}

void SlotModel::ConstructionComplete() {
    // Away from the city the model is left alone; SetBuildingSlot of the default and constructible
    // slots updates it from the player's data.
    if (!CityShown()) return;
    // The effect goes to the model that the update returns, because the earlier one may have been
    // destroyed.
    if (BuildingModel* model = UpdateBuildingModel())
        model->ChangeEffect(BuildingModel::FxTypes::Constructed);
}

void SlotModel::Destroy() {
    // The manager keeps jobs across scenes; it must not call back a slot that is gone (it holds views by
    // their building key and asks again when the city is shown).
    showConstructionAction = nullptr;
    hideConstructionAction = nullptr;
    // The event subscriptions stay in place, but with the hide callback and this map empty a late
    // event runs through RunHideActions without calling anything.
    finishActions.clear();
}

} // namespace Tarnwick::Skarvo::Client
