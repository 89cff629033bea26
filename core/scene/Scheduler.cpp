#include "core/scene/Scheduler.h"

#include <stdexcept>

#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo {

DateTime Scheduler::ClientNow() const {
    return TimeHelper::Now();
}

void Scheduler::SetUserAndStart(std::shared_ptr<IModelClock> newUser) {
    ClearUserAndClear();
    user = std::move(newUser);
}

void Scheduler::ClearUserAndClear() {
    user.reset();
    taskKeyGenerator = 0;
    heap.Clear();
    timerTable.clear();
}

int32_t Scheduler::Add(int64_t endTicks, std::function<void()> finishAction) {
    if (!finishAction) throw std::invalid_argument("finishAction");
    return Push(endTicks, [action = std::move(finishAction)](const std::any&) { action(); }, {});
}

int32_t Scheduler::Add(int64_t endTicks, std::function<void(std::any)> finishAction, std::any parameter) {
    if (!finishAction) throw std::invalid_argument("finishAction");
    return Push(endTicks, std::move(finishAction), std::move(parameter));
}

int32_t Scheduler::Add(DateTime endTime, std::function<void()> finishAction) {
    return Add(endTime.Ticks(), std::move(finishAction));
}

int32_t Scheduler::Add(int32_t endSecond, std::function<void()> finishAction) {
    return Add(TimeHelper::ToDateTime(endSecond).Ticks(), std::move(finishAction));
}

int32_t Scheduler::Push(int64_t endTicks, std::function<void(std::any)> finishAction, std::any parameter) {
    const int64_t ticks = heap.GetPushableKey(endTicks);
    // Wraps as the original 32-bit counter did; a run of 2^31 tasks in one login is not expected.
    taskKeyGenerator = static_cast<int32_t>(static_cast<uint32_t>(taskKeyGenerator) + 1u);
    const int32_t key = taskKeyGenerator;
    auto task = std::make_shared<Task>();
    task->Key = key;
    task->FinishAction = std::move(finishAction);
    task->Parameter = std::move(parameter);
    heap.Push(ticks, std::move(task));
    timerTable[key] = ticks;
    return key;
}

void Scheduler::Remove(int32_t taskKey) {
    const auto it = timerTable.find(taskKey);
    if (it == timerTable.end()) return;
    heap.Pop(it->second);
    timerTable.erase(it);
}

void Scheduler::Move(int32_t taskKey, int64_t sign, int32_t second) {
    const auto it = timerTable.find(taskKey);
    if (it == timerTable.end()) return;
    const int64_t ticks = it->second;
    int64_t target = 0;
    if (__builtin_add_overflow(ticks, sign * second * 10'000'000, &target))
        target = sign > 0 ? INT64_MAX : INT64_MIN;
    const int64_t moved = heap.GetPushableKey(target);
    heap.ReplaceKey(ticks, moved);
    it->second = moved;
}

int64_t Scheduler::GetEndTicks(int32_t taskKey) const {
    const auto it = timerTable.find(taskKey);
    return it == timerTable.end() ? INT64_MIN : it->second;
}

void Scheduler::Update() {
    if (Updatable()) CheckHeap();
}

bool Scheduler::Updatable() {
    if (!user) return false;
    user->SetNow(ClientNow());
    // A clock moved back gives a negative difference and pauses checks until it has caught up.
    if (ClientNow().Ticks() - lastTicks <= UpdateFrequency) return false;
    lastTicks = ClientNow().Ticks();
    return true;
}

void Scheduler::CheckHeap() {
    // No iterator is held across a callback, so callbacks may add, remove and move tasks freely.
    while (heap.GetMinimum() < ClientNow().Ticks()) {
        const std::shared_ptr<Task> task = heap.PopValue();
        // The key goes before the callback runs: should it throw, both tables still agree, and the
        // remaining due tasks fire at the next check.
        timerTable.erase(task->Key);
        task->FinishAction(task->Parameter);
    }
}

} // namespace Tarnwick::Skarvo
