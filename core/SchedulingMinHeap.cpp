/*
 * Keeps tasks in a map ordered by end ticks and mirrors every key change into taken, which
 * GetPushableKey searches; the two must change together.
 */
#include "core/SchedulingMinHeap.h"

namespace Tarnwick::Skarvo {

std::pair<int64_t, std::shared_ptr<Task>> SchedulingMinHeap::Peek() const {
    if (dictionary.empty()) return {0, nullptr};
    return *dictionary.begin();
}

std::shared_ptr<Task> SchedulingMinHeap::PopValue() {
    if (dictionary.empty()) return nullptr;
    const auto first = dictionary.begin();
    std::shared_ptr<Task> task = std::move(first->second);
    // Must come before the map erase, because first->first lives in the node that erase destroys.
    taken.Erase(first->first);
    dictionary.erase(first);
    return task;
}

void SchedulingMinHeap::Push(int64_t ticks, std::shared_ptr<Task> item) {
    if (dictionary.try_emplace(ticks, std::move(item)).second) taken.Insert(ticks);
}

void SchedulingMinHeap::ReplaceKey(int64_t ticks, int64_t replacedTicks) {
    const auto it = dictionary.find(ticks);
    // Equal arguments also stop here: the key is then present as its own target.
    if (it == dictionary.end() || dictionary.contains(replacedTicks)) return;
    std::shared_ptr<Task> copy = it->second ? it->second->Clone() : nullptr;
    dictionary.erase(it);
    taken.Erase(ticks);
    dictionary.emplace(replacedTicks, std::move(copy));
    taken.Insert(replacedTicks);
}

} // namespace Tarnwick::Skarvo
