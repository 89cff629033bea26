#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "city/buildings/CityQueueAccess.h"
#include "city/queues/CityQueueProcessor.h"
#include "city/queues/CityQueueProcessors.h"
#include "city/queues/IProcessorAfterInvoker.h"
#include "core/scene/SingletonMono.h"

namespace Tarnwick::Skarvo {
class Scheduler;
}

namespace Tarnwick::Skarvo::Client {

// The one job of a building: its end task, its processor and the view that shows it (held weakly).
struct CityQueueItem {
    CityQueueItem(int32_t taskKey, std::shared_ptr<CityQueueProcessor> processor, AfterInvokerRef invoker)
        : TaskKey(taskKey), Processor(std::move(processor)), Invoker(invoker) {}

    int32_t TaskKey = 0;
    std::shared_ptr<CityQueueProcessor> Processor;
    AfterInvokerRef Invoker;
};

// Makes the city's timed jobs happen on time: one entry per building key, an end task in the scheduler
// (GameController::TaskScheduler) at the job's end time, moved by every speed-up, and the finish and
// complete steps driven through the job's processor when the task fires or the player acts; the building's
// view hears each step through its after-processor. A process-wide singleton released by the restart; main
// thread only. Operations on a key without an entry do nothing. While it exists it is the installed
// ICityQueueAccess of the city's buildings.
//
// Construction and research finish and complete when their end task fires; training, healing, wake-up and
// the other collected kinds stop at finished and wait for CompleteQueue (the collector's tap); a
// demolition ends with DemolitionQueue. An end task that fires while its queue is not finished yet (the
// queue's end time is truncated up to a second later than the moved task) waits for the queue's end.
class CityQueueManager : public SingletonMono<CityQueueManager>, public ICityQueueAccess {
public:
    using TroopMap = TreatmentQueueProcessor::TroopMap;
    // What the end task of a job runs.
    enum class EndStep { FinishAndComplete, FinishQueue, DemolitionQueue };

    // Installs the manager as the buildings' ICityQueueAccess.
    void Initialize() override;

    // ---- ICityQueueAccess ----
    std::shared_ptr<ICityQueueJob> GetJob(int32_t buildingKey) const override {
        return GetProcessor(buildingKey);
    }
    void StartConstruction(std::shared_ptr<Model::CityQueue> cityQueue,
                           IProcessorAfterInvoker* invoker) override;
    // The new processor, or none when the building already had an entry.
    std::shared_ptr<CityQueueProcessor> UpgradeConstruction(IProcessorAfterInvoker* invoker);
    std::shared_ptr<CityQueueProcessor> StartDemolition(IProcessorAfterInvoker* invoker);
    void StartResearch(IProcessorAfterInvoker* invoker, int32_t targetID) override;
    void StartTraining(IProcessorAfterInvoker* invoker, int32_t targetID, int32_t count) override;
    // No troops: adopts the healing the player's state holds.
    void StartTreatment(IProcessorAfterInvoker* invoker, const TroopMap* troops);
    void AdoptTreatment(IProcessorAfterInvoker* invoker) override { StartTreatment(invoker, nullptr); }
    void StartWakeup(IProcessorAfterInvoker* invoker, int32_t targetID) override;
    // The event hero's summoning on the soulstone: a target above 0 asks the hero controller for it, 0
    // adopts the summoning the player's state holds. It stops at finished; its collection completes it.
    void StartSummonEventHero(IProcessorAfterInvoker* invoker, int32_t targetID) override;
    // The forge's craft through the registered craft kind (an InvalidOperationException without one).
    void StartCraft(IProcessorAfterInvoker* invoker, int32_t targetID,
                    const std::vector<Model::CraftMaterial>* materials) override;
    // The tutorial's first equipment: always asks the controller, whatever the player's state holds.
    void StartCraftFirstEquipment(IProcessorAfterInvoker* invoker);
    // A job of a kind defined elsewhere (heroes, crafts): made by `make` with the invoker's building key
    // when the building has no entry, started with Start (targetID, count).
    void StartQueue(IProcessorAfterInvoker* invoker,
                    const std::function<std::shared_ptr<CityQueueProcessor>(int32_t buildingKey)>& make,
                    int32_t targetID, int32_t count, EndStep end);

    std::shared_ptr<CityQueueProcessor> GetProcessor(int32_t buildingKey) const;
    const CityQueueItem* GetItem(int32_t buildingKey) const;
    int32_t Count() const { return static_cast<int32_t>(table.size()); }
    void SetInvoker(IProcessorAfterInvoker* invoker) override;
    void ClearInvokers();

    // With items: one item use, then the task moves by count times the item's seconds.
    void ShortenQueue(int32_t buildingKey, int32_t itemID, int32_t count);
    // For gold: the task moves by the remaining time read before the payment and fires at the
    // scheduler's next run.
    void ShortenQueue(int32_t buildingKey) override;
    // A registered job (matched by queue id) shortened by a number of seconds; nothing when none holds it.
    void ShortenQueue(const std::shared_ptr<Model::CityQueue>& cityQueue, int32_t reduceTime);
    // Alliance help: each held job named in queueIDs is shortened once.
    void SupportQueueAll(const std::vector<int32_t>& queueIDs, int32_t shortenTime,
                         const std::string& supporterName);
    void CancelQueue(int32_t buildingKey) override;
    // The hero job kinds registered with CityHeroJobs (an InvalidOperationException without them); each
    // stops at finished and waits for its hero's collection.
    void StartHeroJob(IProcessorAfterInvoker* invoker, int32_t kind, int32_t targetID) override;
    void FinishQueue(int32_t buildingKey);
    void DemolitionQueue(int32_t buildingKey);
    void FinishAndComplete(int32_t buildingKey);
    void CompleteQueue(int32_t buildingKey) override;

    using MonoObject::Destroy;

protected:
    // Uninstalls the manager (the restart releases it).
    void Destroy() override;

private:
    static Scheduler& TaskScheduler();
    // Start steps 2 to 7 for a processor made and started by `start`.
    std::shared_ptr<CityQueueProcessor>
    Begin(IProcessorAfterInvoker* invoker, int32_t key,
          const std::function<std::shared_ptr<CityQueueProcessor>()>& start, EndStep end, bool demolition);
    int32_t Schedule(const std::shared_ptr<CityQueueProcessor>& processor, EndStep end);
    void OnEndTask(const std::weak_ptr<CityQueueProcessor>& processor, EndStep end);
    // Takes the entry out of the table and clears its processor, after telling the view of the completion.
    void CompleteAndRemove(int32_t buildingKey);
    // Takes the job's end task away, runs its end step and tells its view it finished; true while the entry
    // still holds that job afterwards.
    bool EndAndTellFinished(int32_t buildingKey, void (CityQueueProcessor::*end)());

    std::map<int32_t, CityQueueItem> table;
};

} // namespace Tarnwick::Skarvo::Client
