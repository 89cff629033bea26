#pragma once

// What the city's slots and buildings need of the city queue manager (they are its after-processors,
// IProcessorAfterInvoker). The manager (a process-wide singleton that outlives the city scene) implements
// ICityQueueAccess and installs itself with CityQueueAccess::Install; while none is installed every
// building reads "no job" and re-attaches nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/queues/IProcessorAfterInvoker.h"
#include "data/CraftMaterial.h"
#include "hud/widgets/CityQueueHelper.h"
#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
}

namespace Tarnwick::Skarvo::Client {

// The running job of one building as its views read it.
class ICityQueueJob : public ICityQueueProcessor {
public:
    // The design id the job works on (the building key for a construction job) and its unit count.
    virtual std::int32_t TargetID() const = 0;
    virtual std::int32_t Count() const = 0;
};

// The manager's operations that the city's buildings call.
class ICityQueueAccess {
public:
    virtual ~ICityQueueAccess() = default;

    // The job filed under the building key, or none.
    virtual std::shared_ptr<ICityQueueJob> GetJob(std::int32_t buildingKey) const = 0;
    // Makes `invoker` the view of the job filed under its building key; nothing without such a job.
    virtual void SetInvoker(IProcessorAfterInvoker* invoker) = 0;
    // Files a running construction job under its building key unless one is filed there, then calls back
    // the invoker's ProcessAfterStart.
    virtual void StartConstruction(std::shared_ptr<Model::CityQueue> cityQueue,
                                   IProcessorAfterInvoker* invoker) = 0;
    // The job kinds of the queue buildings. With a target of 0 no new job is requested: the job the player
    // already has is adopted. Each calls back ProcessAfterStart.
    virtual void StartResearch(IProcessorAfterInvoker* invoker, std::int32_t targetID) = 0;
    virtual void StartTraining(IProcessorAfterInvoker* invoker, std::int32_t targetID,
                               std::int32_t count) = 0;
    virtual void StartWakeup(IProcessorAfterInvoker* invoker, std::int32_t targetID) = 0;
    virtual void StartSummonEventHero(IProcessorAfterInvoker* invoker, std::int32_t targetID) = 0;
    // The forge's craft: a target above 0 starts a craft of that recipe with the materials (none: the
    // player's stored ingredients); 0 adopts the craft the player's state holds. It stops at finished; its
    // collection completes it.
    virtual void StartCraft(IProcessorAfterInvoker* invoker, std::int32_t targetID,
                            const std::vector<Model::CraftMaterial>* materials) = 0;
    // Adopts the running healing (no new troops are sent to the clinic).
    virtual void AdoptTreatment(IProcessorAfterInvoker* invoker) = 0;
    // Collects the finished job of the building key.
    virtual void CompleteQueue(std::int32_t buildingKey) = 0;
    // The hall of heroes' jobs (HeroJobKind: summon 0, rank-up 1, revive 2) through the kinds the hero
    // screens register; a target of 0 adopts the player's hero queue.
    virtual void StartHeroJob(IProcessorAfterInvoker* invoker, std::int32_t kind, std::int32_t targetID) = 0;
    // The running job of the building key ended for gold, or cancelled.
    virtual void ShortenQueue(std::int32_t buildingKey) = 0;
    virtual void CancelQueue(std::int32_t buildingKey) = 0;
};

// The installed manager.
class CityQueueAccess {
public:
    CityQueueAccess() = delete;
    // Null while none is installed.
    static ICityQueueAccess* Current() noexcept;
    // Installs `access` (null uninstalls).
    static void Install(ICityQueueAccess* access) noexcept;
};

} // namespace Tarnwick::Skarvo::Client
