#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/FlatIntegerMap.h"
#include "core/IModelClock.h"
#include "core/TakenTicks.h"
#include "core/scene/SingletonMono.h"

namespace Tarnwick::Skarvo {

// One-shot timers of the logged-in player. Every frame with a player stamps its model clock from the
// synchronised clock; at most once per 16 ms of that clock, every task whose end ticks are strictly before
// the clock fires, earliest first. Equal end times are moved on by a tick each, so they fire in the order
// added. Main thread only.
//
// In the game it is the singleton Scheduler::Instance() ("[S] Scheduler"), whose frame update the engine
// calls; releasing it destroys it with all its tasks. The logic does not need the engine: a Scheduler made
// on its own is driven by calling Update.
class Scheduler : public SingletonMono<Scheduler> {
public:
    static constexpr int64_t UpdateFrequency = 160'000; // 16 ms in ticks

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The synchronised clock, TimeHelper::Now.
    DateTime ClientNow() const;

    // Drops the tasks of a previous login, restarts keys at 1 and takes `user` as the player.
    void SetUserAndStart(std::shared_ptr<IModelClock> user);
    void ClearUserAndClear();

    // Each returns the task key. The callback must be present (std::invalid_argument otherwise). An end in
    // the past fires at the next check.
    int32_t Add(int64_t endTicks, std::function<void()> finishAction);
    int32_t Add(int64_t endTicks, std::function<void(std::any)> finishAction, std::any parameter);
    int32_t Add(DateTime endTime, std::function<void()> finishAction);
    // Model seconds; 2,147,483,647 stands for the largest date-time, so such a task never fires.
    int32_t Add(int32_t endSecond, std::function<void()> finishAction);

    // A key that is not live is ignored.
    void Remove(int32_t taskKey);
    // Move a task's end by whole seconds; the moved end goes to the first free tick at or after it, so a
    // move by 0 lands one tick later.
    void Reduce(int32_t taskKey, int32_t second) { Move(taskKey, -1, second); }
    void Increase(int32_t taskKey, int32_t second) { Move(taskKey, 1, second); }

    // The frame update. An exception from a callback leaves it at once (the engine logs it); the remaining
    // due tasks fire at the next check.
    void Update() override;

    // Inspection for callers and tests.
    int32_t Count() const { return static_cast<int32_t>(slotOfKey.Size()); }
    bool Contains(int32_t taskKey) const { return slotOfKey.Contains(taskKey); }
    // End ticks of a live task; INT64_MIN when the key is not live.
    int64_t GetEndTicks(int32_t taskKey) const;
    const std::shared_ptr<IModelClock>& User() const { return user; }

private:
    // A task in place. Slots are reused; `placement` counts every placing of a task in the slot, so a
    // queue entry from an earlier placing (the task was removed, moved or fired) is recognised as stale.
    struct Slot {
        int64_t ticks = 0;
        int32_t key = 0;
        uint32_t placement = 0;
        bool live = false;
        std::function<void()> action;
        std::function<void(std::any)> actionWithParameter;
        std::any parameter;
    };
    // The queue is a 4-ary min-heap by end ticks. Removing or moving a task leaves its entry behind; stale
    // entries are skipped at the top and swept out once they outnumber the live ones.
    struct Entry {
        int64_t ticks;
        uint32_t slot;
        uint32_t placement;
    };

    bool Updatable();
    void CheckHeap();
    int32_t Push(int64_t endTicks, std::function<void()> action, std::function<void(std::any)> withParameter,
                 std::any parameter);
    void Move(int32_t taskKey, int64_t sign, int32_t second);
    void Enqueue(uint32_t slot);
    bool IsStale(const Entry& entry) const;
    void DropStaleTop();
    void SweepWhenMostlyStale();
    // Frees the slot of a live task whose callback has been taken out.
    void FreeSlot(uint32_t slot);

    int32_t taskKeyGenerator = 0;
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    FlatIntegerMap<int32_t, uint32_t> slotOfKey;
    TakenTicks taken;
    std::vector<Entry> queue;
    std::shared_ptr<IModelClock> user;
    int64_t lastTicks = 0;
};

} // namespace Tarnwick::Skarvo
