/*
 * Runs the table of timed building jobs from start to removal. The start methods lead into Begin,
 * which makes a processor, schedules its end task and stores the entry; the task later calls
 * OnEndTask, which either schedules itself again or runs the end step chosen at the start.
 * Cancelling and completing take the entry out. Calls to processors and views can come back into
 * the manager and change the table, so the code holds its own shared pointer to the processor and
 * looks the key up again before it touches the entry.
 */
#include "city/queues/CityQueueManager.h"

#include <algorithm>

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/HeroController.h"
#include "core/StandardExceptions.h"
#include "core/scene/Scheduler.h"
#include "data/Item.h"
#include "engine/Ref.h"
#include "hud/HeroHall.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Without an invoker there is no view to tell and the job starts silently. StartConstruction is
// the one starter that can get here with null, since the others read the building key from the
// invoker first.
void AfterStart(IProcessorAfterInvoker* invoker, bool demolition) {
    if (invoker == nullptr) return;
    if (demolition)
        invoker->ProcessAfterStartDemolition();
    else
        invoker->ProcessAfterStart();
}

// The event hero's summoning on the soulstone: the hero component's event queue; speed-ups by hero items
// only (no gold, no cancel); its finish raises the event hero's bubble, and its collection summons the hero.
class SummonEventHeroQueueProcessor : public CityQueueProcessor {
public:
    explicit SummonEventHeroQueueProcessor(int32_t buildingKey) : CityQueueProcessor(buildingKey) {}

    Model::ModifierTrait GetShortenItemModifierTrait() const override {
        return Model::ModifierTrait::ShortenHeroValue;
    }
    Controller::ItemModifier GetShortenItemModifier() const override {
        return Controller::ItemModifier::ShortenHero;
    }
    std::shared_ptr<Model::CityQueue> GetCityQueue() const override {
        return CurrentUser().Hero().EventQueue();
    }
    // Both arguments are dropped: the target only decides in CityQueueProcessor::Start whether
    // this is called at all, which needs a value above 0.
    void StartController(int32_t, int32_t) override {
        Controller::GameController::Instance()->Hero().StartEventQueue();
    }
    // This override hides the base's item overload Shorten(itemID, count) in this class; the using
    // declaration at the end brings it back.
    void Shorten() override {}
    void CancelController() override {}
    void FinishController() override { SceneHelper::Collector::AttachEvetHeroBubble(); }
    void DemolitionController() override {}
    void CompleteController() override {
        Controller::GameController::Instance()->Hero().CompleteEventSummon();
    }
    using CityQueueProcessor::Shorten;
};

} // namespace

void CityQueueManager::Initialize() {
    table.clear();
    CityQueueAccess::Install(this);
}

void CityQueueManager::Destroy() {
    // Uninstalls only itself: a different access installed since then stays in place.
    if (CityQueueAccess::Current() == this) CityQueueAccess::Install(nullptr);
    // The end tasks are not removed from the scheduler here. One that still fires finds no entry
    // for its processor and does nothing.
    table.clear();
}

Scheduler& CityQueueManager::TaskScheduler() {
    return Controller::GameController::Instance()->TaskScheduler();
}

// The common path of all starts: `start` makes the processor and gets its queue, then the end task
// and the entry follow. Returns the new processor, or null when the key was taken.
std::shared_ptr<CityQueueProcessor>
CityQueueManager::Begin(IProcessorAfterInvoker* invoker, int32_t key,
                        const std::function<std::shared_ptr<CityQueueProcessor>()>& start, EndStep end,
                        bool demolition) {
    // With the key taken, `start` is not run, so no controller is asked for a second job. The view
    // still gets its start call, but the entry keeps the invoker it had; SetInvoker is the way to
    // change that.
    if (table.count(key) != 0) {
        AfterStart(invoker, demolition);
        return nullptr;
    }
    // A refused start throws out of here and leaves no entry.
    std::shared_ptr<CityQueueProcessor> processor = start();
    // Schedule reads the queue's end time, so a processor without a queue must not get past this
    // point. That can happen when a start with target 0 finds no job to adopt.
    if (!processor->Queue())
        throw InvalidOperationException("The player's state holds no queue for building " +
                                        std::to_string(key));
    const int32_t taskKey = Schedule(processor, end);
    // CityQueueItem has no default constructor, so table[key] = item would not compile;
    // insert_or_assign does not need one.
    table.insert_or_assign(processor->BuildingKey(),
                           CityQueueItem(taskKey, processor, AfterInvokerRef(invoker)));
    // Told last, so that the view can already find its job through GetProcessor.
    AfterStart(invoker, demolition);
    return processor;
}

// The task holds the processor only weakly, so a pending task does not keep a removed job alive.
// The end step is captured by value and passed on unchanged when OnEndTask schedules again.
int32_t CityQueueManager::Schedule(const std::shared_ptr<CityQueueProcessor>& processor, EndStep end) {
    Motor::Ref<CityQueueManager> self(this);
    std::weak_ptr<CityQueueProcessor> weak = processor;
    return TaskScheduler().Add(processor->Queue()->EndTime(), [self, weak, end] {
        if (CityQueueManager* manager = self.Get()) manager->OnEndTask(weak, end);
    });
}

void CityQueueManager::OnEndTask(const std::weak_ptr<CityQueueProcessor>& weak, EndStep end) {
    const std::shared_ptr<CityQueueProcessor> processor = weak.lock();
    if (!processor) return;
    const auto found = table.find(processor->BuildingKey());
    // The job was completed or cancelled meanwhile, or another job holds the key now.
    if (found == table.end() || found->second.Processor != processor) return;
    const auto& queue = processor->Queue();
    auto& user = Controller::GameController::Instance()->LoggedInUser();
    // The user's time decides whether the job is over, not the firing of the task. If the task
    // fires at 99 while the queue ends at 100 and is not finished, a new task is set for 100 and
    // no end step runs. The new task key must go into the entry, or later speed-ups and removals
    // would address the task that has already fired.
    if (queue && !queue->Finished(user.Time())) {
        found->second.TaskKey = Schedule(processor, end);
        return;
    }
    const int32_t key = processor->BuildingKey();
    switch (end) {
    case EndStep::FinishAndComplete:
        FinishAndComplete(key);
        break;
    case EndStep::FinishQueue:
        FinishQueue(key);
        break;
    case EndStep::DemolitionQueue:
        DemolitionQueue(key);
        break;
    }
}

// Takes over a construction whose queue already exists, so no controller is asked to start one.
// The queue's target id serves as the building key.
void CityQueueManager::StartConstruction(std::shared_ptr<Model::CityQueue> cityQueue,
                                         IProcessorAfterInvoker* invoker) {
    if (!cityQueue) throw ArgumentException("A construction needs its queue.");
    const int32_t key = cityQueue->TargetID();
    Begin(
        invoker, key,
        [&] {
            auto processor = std::make_shared<ConstructionQueueProcessor>(cityQueue);
            // The queue found in the player's state comes first, so that the processor shares that
            // object and sees changes made to it; the given queue is used when the state has none.
            processor->SetQueue(processor->GetCityQueue() ? processor->GetCityQueue() : cityQueue);
            processor->SetIsQueueing(true);
            return processor;
        },
        EndStep::FinishAndComplete, false);
}

std::shared_ptr<CityQueueProcessor> CityQueueManager::UpgradeConstruction(IProcessorAfterInvoker* invoker) {
    const int32_t key = invoker->GetBuildingKey();
    return Begin(
        invoker, key,
        [key] {
            auto processor = std::make_shared<ConstructionQueueProcessor>(key);
            // The building is its own target, so Start calls the controller only for a key above
            // 0.
            processor->Start(key, 0);
            return processor;
        },
        EndStep::FinishAndComplete, false);
}

std::shared_ptr<CityQueueProcessor> CityQueueManager::StartDemolition(IProcessorAfterInvoker* invoker) {
    const int32_t key = invoker->GetBuildingKey();
    return Begin(
        invoker, key,
        [key] {
            auto processor = std::make_shared<ConstructionQueueProcessor>(key);
            // The overload with a key begins the demolition and takes the queue the controller
            // returns. The one without arguments ends it and is run later by DemolitionQueue.
            processor->Demolition(key);
            return processor;
        },
        EndStep::DemolitionQueue, true);
}

void CityQueueManager::StartResearch(IProcessorAfterInvoker* invoker, int32_t targetID) {
    StartQueue(
        invoker, [](int32_t key) { return std::make_shared<ResearchQueueProcessor>(key); }, targetID, 0,
        EndStep::FinishAndComplete);
}

void CityQueueManager::StartTraining(IProcessorAfterInvoker* invoker, int32_t targetID, int32_t count) {
    StartQueue(
        invoker, [](int32_t key) { return std::make_shared<TrainingQueueProcessor>(key); }, targetID, count,
        EndStep::FinishQueue);
}

// Does not go through StartQueue, because healing starts from a troop map and not from a target
// and a count. The lambda therefore repeats the steps of CityQueueProcessor::Start: ask the
// controller, read the queue, mark the job as running.
void CityQueueManager::StartTreatment(IProcessorAfterInvoker* invoker, const TroopMap* troops) {
    const int32_t key = invoker->GetBuildingKey();
    Begin(
        invoker, key,
        [key, troops] {
            auto processor = std::make_shared<TreatmentQueueProcessor>(key);
            // The troops are used only while Begin runs, so the caller's map need not live longer
            // than this call.
            if (troops != nullptr) processor->StartController(*troops);
            processor->SetQueue(processor->GetCityQueue());
            processor->SetIsQueueing(true);
            return processor;
        },
        EndStep::FinishQueue, false);
}

void CityQueueManager::StartWakeup(IProcessorAfterInvoker* invoker, int32_t targetID) {
    StartQueue(
        invoker, [](int32_t key) { return std::make_shared<WakeupQueueProcessor>(key); }, targetID, 0,
        EndStep::FinishQueue);
}

void CityQueueManager::StartSummonEventHero(IProcessorAfterInvoker* invoker, int32_t targetID) {
    StartQueue(
        invoker, [](int32_t key) { return std::make_shared<SummonEventHeroQueueProcessor>(key); }, targetID,
        0, EndStep::FinishQueue);
}

void CityQueueManager::StartQueue(
    IProcessorAfterInvoker* invoker,
    const std::function<std::shared_ptr<CityQueueProcessor>(int32_t buildingKey)>& make, int32_t targetID,
    int32_t count, EndStep end) {
    const int32_t key = invoker->GetBuildingKey();
    // The lambda may capture by reference because Begin runs it before returning and does not keep
    // it.
    Begin(
        invoker, key,
        [&] {
            std::shared_ptr<CityQueueProcessor> processor = make(key);
            processor->Start(targetID, count);
            return processor;
        },
        end, false);
}

void CityQueueManager::StartCraft(IProcessorAfterInvoker* invoker, int32_t targetID,
                                  const std::vector<Model::CraftMaterial>* materials) {
    const CityCraftJobs::CraftMaker& maker = CityCraftJobs::Craft();
    // Checked before the table, so a missing maker throws even when the building already has a
    // job.
    if (!maker) throw InvalidOperationException("No craft job kind is registered.");
    // Null and empty materials stay distinct: null leaves the optional unset, while an empty list
    // reaches the maker as a list without entries.
    std::optional<std::vector<Model::CraftMaterial>> ingredients;
    if (materials != nullptr) ingredients = *materials;
    StartQueue(
        invoker,
        [&](int32_t key) { return std::make_shared<FeatureJobQueueProcessor>(key, maker(key, ingredients)); },
        targetID, 0, EndStep::FinishQueue);
}

// The kind is cast to HeroJobKind without a range check, so callers must pass one of its values.
void CityQueueManager::StartHeroJob(IProcessorAfterInvoker* invoker, int32_t kind, int32_t targetID) {
    const CityHeroJobs::Maker& maker = CityHeroJobs::Make();
    if (!maker) throw InvalidOperationException("No hero job kind is registered.");
    StartQueue(
        invoker,
        [&](int32_t key) {
            return std::make_shared<FeatureJobQueueProcessor>(key,
                                                              maker(static_cast<HeroJobKind>(kind), key));
        },
        targetID, 0, EndStep::FinishQueue);
}

void CityQueueManager::StartCraftFirstEquipment(IProcessorAfterInvoker* invoker) {
    const CityCraftJobs::FirstEquipmentMaker& maker = CityCraftJobs::FirstEquipment();
    if (!maker) throw InvalidOperationException("No craft job kind is registered.");
    // The fixed target 1 is above 0, which makes CityQueueProcessor::Start call the controller
    // instead of only adopting a queue.
    StartQueue(
        invoker, [&](int32_t key) { return std::make_shared<FeatureJobQueueProcessor>(key, maker(key)); }, 1,
        0, EndStep::FinishQueue);
}

std::shared_ptr<CityQueueProcessor> CityQueueManager::GetProcessor(int32_t buildingKey) const {
    const auto found = table.find(buildingKey);
    return found != table.end() ? found->second.Processor : nullptr;
}

// The pointer leads into the map. Other entries coming or going do not disturb it, but it dangles
// once this entry is erased, so do not keep it across a cancel or a completion.
const CityQueueItem* CityQueueManager::GetItem(int32_t buildingKey) const {
    const auto found = table.find(buildingKey);
    return found != table.end() ? &found->second : nullptr;
}

// Replaces the view of a job already in the table, without repeating the start call.
void CityQueueManager::SetInvoker(IProcessorAfterInvoker* invoker) {
    if (invoker == nullptr) return;
    const auto found = table.find(invoker->GetBuildingKey());
    if (found != table.end()) found->second.Invoker = AfterInvokerRef(invoker);
}

// The jobs run on without a view: their end steps still happen, but no view hears of them until
// SetInvoker attaches one.
void CityQueueManager::ClearInvokers() {
    for (auto& [key, item] : table)
        item.Invoker = AfterInvokerRef();
}

void CityQueueManager::ShortenQueue(int32_t buildingKey, int32_t itemID, int32_t count) {
    const auto found = table.find(buildingKey);
    if (found == table.end()) return;
    const std::shared_ptr<CityQueueProcessor> processor = found->second.Processor;
    // When the item use is declined, the end task stays where it is.
    if (!processor->Shorten(itemID, count)) return;
    const auto item = Model::Item::Get(itemID);
    const auto again = table.find(buildingKey);
    // The item use may have changed the table, so the task key comes from a second lookup. Three
    // items worth 60 seconds each bring the task forward by 180.
    if (item && again != table.end())
        TaskScheduler().Reduce(again->second.TaskKey, count * item->ModifierValue());
}

void CityQueueManager::ShortenQueue(int32_t buildingKey) {
    const auto found = table.find(buildingKey);
    if (found == table.end()) return;
    const std::shared_ptr<CityQueueProcessor> processor = found->second.Processor;
    // With 90 seconds left, the task moves by 90. Read after the payment, the remaining time could
    // already be 0 and the task would stay at its old time.
    const int32_t seconds = processor->RemainTime();
    processor->Shorten();
    const auto again = table.find(buildingKey);
    if (again != table.end()) TaskScheduler().Reduce(again->second.TaskKey, seconds);
}

void CityQueueManager::ShortenQueue(const std::shared_ptr<Model::CityQueue>& cityQueue, int32_t reduceTime) {
    if (!cityQueue) return;
    for (auto& [key, item] : table) {
        const auto& queue = item.Processor->Queue();
        if (!queue || queue->QueueID() != cityQueue->QueueID()) continue;
        cityQueue->Shorten(reduceTime);
        TaskScheduler().Reduce(item.TaskKey, reduceTime);
        // The first match ends the walk, so the queue is shortened once.
        return;
    }
}

void CityQueueManager::SupportQueueAll(const std::vector<int32_t>& queueIDs, int32_t shortenTime,
                                       const std::string& supporterName) {
    // A view that hears of the help may change the table: walk the keys as they were.
    std::vector<int32_t> keys;
    keys.reserve(table.size());
    for (const auto& [key, item] : table)
        keys.push_back(key);
    for (const int32_t key : keys) {
        const auto found = table.find(key);
        // An earlier view's call may have ended this job; its key is then skipped.
        if (found == table.end()) continue;
        CityQueueItem& item = found->second;
        const std::shared_ptr<Model::CityQueue> queue = item.Processor->Queue();
        if (!queue) continue;
        if (std::find(queueIDs.begin(), queueIDs.end(), queue->QueueID()) == queueIDs.end()) continue;
        // Queue and task must move by the same amount. Were only the task moved, OnEndTask would
        // find the queue unfinished and wait again; were only the queue moved, the job would end
        // late.
        queue->Shorten(shortenTime);
        TaskScheduler().Reduce(item.TaskKey, shortenTime);
        // Comes last because `item` refers into the table and the view may erase that entry.
        if (IProcessorAfterInvoker* invoker = item.Invoker.Get())
            invoker->ProcessAfterSupported(supporterName);
    }
}

void CityQueueManager::CancelQueue(int32_t buildingKey) {
    const auto found = table.find(buildingKey);
    if (found == table.end()) return;
    // Copied out before the cancel step, since the entry may be gone when it returns.
    const std::shared_ptr<CityQueueProcessor> processor = found->second.Processor;
    const AfterInvokerRef invoker = found->second.Invoker;
    const int32_t taskKey = found->second.TaskKey;
    // A refusal that throws leaves from here, with the entry and its end task still in place.
    processor->Cancel();
    // Gone before the view hears of it, so that the view may start the building's next job.
    TaskScheduler().Remove(taskKey);
    const auto again = table.find(buildingKey);
    // A different processor under the key is a newer job, which must stay.
    if (again != table.end() && again->second.Processor == processor) table.erase(again);
    if (IProcessorAfterInvoker* view = invoker.Get()) view->ProcessAfterCancel();
    // Cleared only after the view was told, so that a view holding the processor can still read
    // the key and queue during its call.
    processor->Clear();
}

// Takes the end step as a member pointer, so that finishing and demolishing share one order of
// steps. False means there was no entry or the job no longer holds it.
bool CityQueueManager::EndAndTellFinished(int32_t buildingKey, void (CityQueueProcessor::*end)()) {
    const auto found = table.find(buildingKey);
    if (found == table.end()) return false;
    const std::shared_ptr<CityQueueProcessor> processor = found->second.Processor;
    // Removed first, so that a job the player ends early is not ended a second time by its timer.
    TaskScheduler().Remove(found->second.TaskKey);
    ((*processor).*end)();
    // The end step or the view may have completed the job, or started the building's next one.
    const auto holds = [&] {
        const auto again = table.find(buildingKey);
        return again != table.end() && again->second.Processor == processor ? &again->second : nullptr;
    };
    // The view is read from the entry after the end step, so one set meanwhile through SetInvoker
    // is the one that hears of it.
    if (const auto* entry = holds())
        if (IProcessorAfterInvoker* view = entry->Invoker.Get()) view->ProcessAfterFinish();
    // Asked again because ProcessAfterFinish may itself call CompleteQueue. The false result then
    // keeps FinishAndComplete from completing the job twice.
    return holds() != nullptr;
}

// The entry stays with its processor marked finished, so the building's key remains taken until
// the job is completed.
void CityQueueManager::FinishQueue(int32_t buildingKey) {
    EndAndTellFinished(buildingKey, &CityQueueProcessor::Finish);
}

void CityQueueManager::DemolitionQueue(int32_t buildingKey) {
    // The parameter's type has no arguments, which selects Demolition() over Demolition(int32_t).
    EndAndTellFinished(buildingKey, &CityQueueProcessor::Demolition);
}

void CityQueueManager::FinishAndComplete(int32_t buildingKey) {
    if (EndAndTellFinished(buildingKey, &CityQueueProcessor::Finish)) CompleteAndRemove(buildingKey);
}

void CityQueueManager::CompleteQueue(int32_t buildingKey) {
    if (table.count(buildingKey) == 0) return;
    CompleteAndRemove(buildingKey);
}

// The key must have an entry, because the first lookup is used unchecked. CompleteQueue ensures
// this with its count, FinishAndComplete with the true result of EndAndTellFinished.
void CityQueueManager::CompleteAndRemove(int32_t buildingKey) {
    const auto found = table.find(buildingKey);
    const std::shared_ptr<CityQueueProcessor> processor = found->second.Processor;
    // If the controller throws, the entry and its task remain and the completion can be asked for
    // again.
    processor->Complete();
    const auto again = table.find(buildingKey);
    // No entry or another job here means this one was dealt with during the call, so its view is
    // not told again.
    if (again == table.end() || again->second.Processor != processor) return;
    // Copied because the erase destroys the entry that holds it.
    const AfterInvokerRef invoker = again->second.Invoker;
    // A job completed while still running takes its end task along, so that the task cannot end a later
    // job on the same building.
    TaskScheduler().Remove(again->second.TaskKey);
    table.erase(again);
    // With the entry already erased, the view can start the building's next job from this call;
    // otherwise Begin would find the key taken.
    if (IProcessorAfterInvoker* view = invoker.Get()) view->ProcessAfterComplete();
    processor->Clear();
}

} // namespace Tarnwick::Skarvo::Client
