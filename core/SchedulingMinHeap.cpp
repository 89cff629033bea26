#include "core/SchedulingMinHeap.h"

#include <stdexcept>

namespace Tarnwick::Skarvo {

std::pair<int64_t, std::shared_ptr<Task>> SchedulingMinHeap::Peek() const {
    if (dictionary.empty()) return {0, nullptr};
    return *dictionary.begin();
}

std::shared_ptr<Task> SchedulingMinHeap::PopValue() {
    if (dictionary.empty()) return nullptr;
    const auto first = dictionary.begin();
    std::shared_ptr<Task> task = std::move(first->second);
    dictionary.erase(first);
    return task;
}

int64_t SchedulingMinHeap::GetPushableKey(int64_t ticks) const {
    for (auto it = dictionary.lower_bound(ticks); it != dictionary.end() && it->first == ticks; ++it) {
        if (ticks == INT64_MAX) throw std::overflow_error("No free end ticks after the requested one");
        ++ticks;
    }
    return ticks;
}

void SchedulingMinHeap::Push(int64_t ticks, std::shared_ptr<Task> item) {
    dictionary.try_emplace(ticks, std::move(item));
}

void SchedulingMinHeap::ReplaceKey(int64_t ticks, int64_t replacedTicks) {
    const auto it = dictionary.find(ticks);
    if (it == dictionary.end() || dictionary.contains(replacedTicks)) return;
    std::shared_ptr<Task> copy = it->second ? it->second->Clone() : nullptr;
    dictionary.erase(it);
    dictionary.emplace(replacedTicks, std::move(copy));
}

} // namespace Tarnwick::Skarvo
