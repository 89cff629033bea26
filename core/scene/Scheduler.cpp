#include "core/scene/Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo {

namespace {

// Grows geometrically, as push_back would, but before anything else has changed.
template <class V> void ReserveOneMore(V& values) {
    if (values.size() == values.capacity()) values.reserve(std::max<std::size_t>(16, values.capacity() * 2));
}

// The queue is a 4-ary min-heap by end ticks: half the levels of a binary heap, and the children of a node
// sit side by side, so taking the top touches half as many cache lines once the heap outgrows the cache.
constexpr std::size_t Arity = 4;

template <class E> void SiftUp(std::vector<E>& heap, std::size_t at) {
    const E entry = heap[at];
    while (at > 0) {
        const std::size_t parent = (at - 1) / Arity;
        if (heap[parent].ticks <= entry.ticks) break;
        heap[at] = heap[parent];
        at = parent;
    }
    heap[at] = entry;
}

template <class E> void SiftDown(std::vector<E>& heap, std::size_t at) {
    const E entry = heap[at];
    const std::size_t count = heap.size();
    for (;;) {
        const std::size_t first = at * Arity + 1;
        if (first >= count) break;
        const std::size_t end = std::min(first + Arity, count);
        std::size_t least = first;
        for (std::size_t child = first + 1; child < end; ++child)
            if (heap[child].ticks < heap[least].ticks) least = child;
        if (heap[least].ticks >= entry.ticks) break;
        heap[at] = heap[least];
        at = least;
    }
    heap[at] = entry;
}

template <class E> void PopTop(std::vector<E>& heap) {
    heap.front() = heap.back();
    heap.pop_back();
    if (!heap.empty()) SiftDown(heap, 0);
}

template <class E> void MakeHeap(std::vector<E>& heap) {
    if (heap.size() < 2) return;
    for (std::size_t at = (heap.size() - 2) / Arity + 1; at-- > 0;)
        SiftDown(heap, at);
}

} // namespace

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
    // The callbacks are destroyed only after every table is empty, so a destructor that reaches back into
    // the scheduler finds it consistent.
    std::vector<Slot> dropped;
    dropped.swap(slots);
    freeSlots.clear();
    slotOfKey.Clear();
    taken.Clear();
    queue.clear();
}

int32_t Scheduler::Add(int64_t endTicks, std::function<void()> finishAction) {
    if (!finishAction) throw std::invalid_argument("finishAction");
    return Push(endTicks, std::move(finishAction), nullptr, {});
}

int32_t Scheduler::Add(int64_t endTicks, std::function<void(std::any)> finishAction, std::any parameter) {
    if (!finishAction) throw std::invalid_argument("finishAction");
    return Push(endTicks, nullptr, std::move(finishAction), std::move(parameter));
}

int32_t Scheduler::Add(DateTime endTime, std::function<void()> finishAction) {
    return Add(endTime.Ticks(), std::move(finishAction));
}

int32_t Scheduler::Add(int32_t endSecond, std::function<void()> finishAction) {
    return Add(TimeHelper::ToDateTime(endSecond).Ticks(), std::move(finishAction));
}

int32_t Scheduler::Push(int64_t endTicks, std::function<void()> action,
                        std::function<void(std::any)> withParameter, std::any parameter) {
    const int64_t ticks = taken.FirstFree(endTicks);
    // Room first: should it fail, nothing has changed yet.
    if (freeSlots.empty()) ReserveOneMore(slots);
    ReserveOneMore(queue);
    // Wraps as the original 32-bit counter did; a run of 2^31 tasks in one login is not expected.
    taskKeyGenerator = static_cast<int32_t>(static_cast<uint32_t>(taskKeyGenerator) + 1u);
    const int32_t key = taskKeyGenerator;
    uint32_t index = 0;
    if (freeSlots.empty()) {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    Slot& slot = slots[index];
    slot.ticks = ticks;
    slot.key = key;
    slot.live = true;
    slot.action = std::move(action);
    slot.actionWithParameter = std::move(withParameter);
    slot.parameter = std::move(parameter);
    taken.Insert(ticks);
    slotOfKey.Set(key, index);
    Enqueue(index);
    return key;
}

void Scheduler::Enqueue(uint32_t index) {
    Slot& slot = slots[index];
    ++slot.placement;
    queue.push_back({slot.ticks, index, slot.placement});
    SiftUp(queue, queue.size() - 1);
}

bool Scheduler::IsStale(const Entry& entry) const {
    const Slot& slot = slots[entry.slot];
    return !slot.live || slot.placement != entry.placement;
}

void Scheduler::DropStaleTop() {
    while (!queue.empty() && IsStale(queue.front()))
        PopTop(queue);
}

void Scheduler::SweepWhenMostlyStale() {
    if (queue.size() <= 2 * slotOfKey.Size() + 64) return;
    std::erase_if(queue, [this](const Entry& entry) { return IsStale(entry); });
    MakeHeap(queue);
}

void Scheduler::FreeSlot(uint32_t index) {
    Slot& slot = slots[index];
    slot.live = false;
    // A key reused after the counter wrapped may point at a newer task; that mapping stays.
    slotOfKey.EraseIf(slot.key, index);
    taken.Erase(slot.ticks);
    freeSlots.push_back(index);
}

void Scheduler::Remove(int32_t taskKey) {
    const uint32_t index = slotOfKey.Find(taskKey);
    if (index == slotOfKey.Empty) return;
    // The callback is destroyed once the tables agree again.
    Slot& slot = slots[index];
    const std::function<void()> action = std::move(slot.action);
    const std::function<void(std::any)> withParameter = std::move(slot.actionWithParameter);
    const std::any parameter = std::move(slot.parameter);
    slot.action = nullptr;
    slot.actionWithParameter = nullptr;
    slot.parameter.reset();
    FreeSlot(index);
    SweepWhenMostlyStale();
}

void Scheduler::Move(int32_t taskKey, int64_t sign, int32_t second) {
    const uint32_t index = slotOfKey.Find(taskKey);
    if (index == slotOfKey.Empty) return;
    const int64_t ticks = slots[index].ticks;
    int64_t target = 0;
    if (__builtin_add_overflow(ticks, sign * second * 10'000'000, &target))
        target = sign > 0 ? INT64_MAX : INT64_MIN;
    const int64_t moved = taken.FirstFree(target);
    ReserveOneMore(queue);
    taken.Erase(ticks);
    taken.Insert(moved);
    slots[index].ticks = moved;
    Enqueue(index);
    SweepWhenMostlyStale();
}

int64_t Scheduler::GetEndTicks(int32_t taskKey) const {
    const uint32_t index = slotOfKey.Find(taskKey);
    return index == slotOfKey.Empty ? INT64_MIN : slots[index].ticks;
}

void Scheduler::Update() {
    if (Updatable()) CheckHeap();
}

bool Scheduler::Updatable() {
    if (!user) return false;
    const DateTime now = ClientNow();
    user->SetNow(now);
    // A clock moved back gives a negative difference and pauses checks until it has caught up.
    if (now.Ticks() - lastTicks <= UpdateFrequency) return false;
    lastTicks = now.Ticks();
    return true;
}

void Scheduler::CheckHeap() {
    // No reference into the tables is held across a callback, so callbacks may add, remove and move tasks
    // freely.
    for (;;) {
        DropStaleTop();
        if (queue.empty() || queue.front().ticks >= ClientNow().Ticks()) return;
        const uint32_t index = queue.front().slot;
        // The index cells are fetched while the heap is repaired.
        slotOfKey.Prefetch(slots[index].key);
        taken.Prefetch(slots[index].ticks);
        PopTop(queue);
        // And those of the next task, which is likely due too, while this one is taken out and run.
        if (!queue.empty()) {
            __builtin_prefetch(&slots[queue.front().slot]);
            taken.Prefetch(queue.front().ticks);
        }
        // The key goes before the callback runs: should it throw, the tables still agree, and the
        // remaining due tasks fire at the next check.
        Slot& slot = slots[index];
        if (slot.action) {
            const std::function<void()> action = std::move(slot.action);
            slot.action = nullptr;
            FreeSlot(index);
            action();
        } else {
            const std::function<void(std::any)> action = std::move(slot.actionWithParameter);
            std::any parameter = std::move(slot.parameter);
            slot.actionWithParameter = nullptr;
            slot.parameter.reset();
            FreeSlot(index);
            action(std::move(parameter));
        }
    }
}

} // namespace Tarnwick::Skarvo
