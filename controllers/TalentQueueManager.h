#pragma once

// The timers of the lord's running active talents. The player's state keeps a talent's effect (buff) and
// its cool-down as queues of the talent component; the manager keeps one processor per talent id and one
// scheduler task at the queue's end. When a buff's task fires the lord controller closes and reports the
// buff and the same talent's cool-down timer starts; when a cool-down's task fires the controller closes
// and reports it, and the talent can be used again. The active talent screens read a talent's running
// processor for its remaining time. A process-wide singleton, emptied at every login and released with the
// other queue managers when the application restarts. Main thread only.

#include <cstdint>
#include <map>
#include <memory>

#include "core/scene/SingletonMono.h"

namespace Tarnwick::Skarvo::Model {
class SimpleQueue;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;
class LordController;

class TalentQueueProcessor {
public:
    virtual ~TalentQueueProcessor() = default;

    int32_t TalentID() const { return talentID; }
    // The model's own queue for the talent (the talent component owns it).
    const std::shared_ptr<Model::SimpleQueue>& Queue() const { return queue; }
    bool IsQueueing() const { return isQueueing; }
    // Whole seconds from the model clock to the queue's end; 0 or below once it has passed.
    int32_t RemainTime() const;

    void ProcessStart() { isQueueing = true; }
    void ProcessFinish() {
        isQueueing = false;
        ProcessSubFinish();
    }

protected:
    // `queue` is the model's queue of the processor's kind; a talent without one is refused
    // (KeyNotFoundException) before anything is kept.
    TalentQueueProcessor(int32_t talentID, std::shared_ptr<Model::SimpleQueue> queue);
    virtual void ProcessSubFinish() = 0;

private:
    int32_t talentID;
    std::shared_ptr<Model::SimpleQueue> queue;
    bool isQueueing = false;
};

class TalentBuffQueueProcessor final : public TalentQueueProcessor {
public:
    explicit TalentBuffQueueProcessor(int32_t talentID);

protected:
    void ProcessSubFinish() override;
};

class TalentCooltimeQueueProcessor final : public TalentQueueProcessor {
public:
    explicit TalentCooltimeQueueProcessor(int32_t talentID);

protected:
    void ProcessSubFinish() override;
};

struct TalentQueueItem {
    TalentQueueItem(int32_t taskKey, std::shared_ptr<TalentQueueProcessor> processor)
        : TaskKey(taskKey), Processor(std::move(processor)) {}
    int32_t TaskKey;
    std::shared_ptr<TalentQueueProcessor> Processor;
};

class TalentQueueManager : public SingletonMono<TalentQueueManager> {
public:
    // Points the lord controller's timer hooks at the manager.
    static void Install(LordController& lord);

    void Initialize() override { table.clear(); }

    // The talent's running processor (buff or cool-down); null without one.
    std::shared_ptr<TalentQueueProcessor> GetProcessor(int32_t talentID) const;
    // Each needs the model's queue of its kind for the talent. A talent that still has a timer has it
    // replaced (its task cancelled).
    void StartBuff(int32_t talentID);
    void StartCooltime(int32_t talentID);
    // Ends every running buff timer at once, without reports, and starts each one's cool-down timer.
    void ClearBuffs();
    // The scheduled ends.
    void FinishBuffQueue(int32_t talentID);
    void FinishCooltimeQueue(int32_t talentID);
    // Forgets every timer (a new login: the scheduler has dropped their tasks).
    void Clear() { table.clear(); }

    const std::map<int32_t, TalentQueueItem>& Table() const { return table; }

private:
    void StartTimer(int32_t talentID, std::shared_ptr<TalentQueueProcessor> processor, bool buff);

    std::map<int32_t, TalentQueueItem> table;
};

} // namespace Tarnwick::Skarvo::Client::Controller
