#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "core/TakenTicks.h"

namespace Tarnwick::Skarvo {

// One scheduled callback.
class Task {
public:
    int32_t Key = 0;
    std::function<void(std::any)> FinishAction;
    std::any Parameter;

    // Same key, callback and parameter.
    std::shared_ptr<Task> Clone() const { return std::make_shared<Task>(*this); }
};

// Tasks by end ticks, smallest first. An ordered map despite the name; end ticks are unique keys.
class SchedulingMinHeap {
public:
    int32_t Count() const { return static_cast<int32_t>(dictionary.size()); }
    // The entry with the smallest end ticks; {0, nullptr} when empty.
    std::pair<int64_t, std::shared_ptr<Task>> Peek() const;
    // The smallest end ticks; INT64_MAX when empty.
    int64_t GetMinimum() const { return dictionary.empty() ? INT64_MAX : dictionary.begin()->first; }
    // Removes and returns the earliest task; nullptr when empty.
    std::shared_ptr<Task> PopValue();
    // The first free end ticks at or after `ticks`, in O(log n) however long the run of consecutive taken
    // ticks it skips. Throws std::overflow_error when every key up to INT64_MAX is taken.
    int64_t GetPushableKey(int64_t ticks) const { return taken.FirstFree(ticks); }
    // Adds the task when `ticks` is free; otherwise nothing.
    void Push(int64_t ticks, std::shared_ptr<Task> item);
    // Removes the task under `ticks` when present.
    void Pop(int64_t ticks) {
        if (dictionary.erase(ticks) != 0) taken.Erase(ticks);
    }
    // Moves a shallow copy of the task under `ticks` to `replacedTicks` when the first exists and the second
    // is free.
    void ReplaceKey(int64_t ticks, int64_t replacedTicks);
    bool Contains(int64_t ticks) const { return dictionary.contains(ticks); }
    void Clear() {
        dictionary.clear();
        taken.Clear();
    }

private:
    std::map<int64_t, std::shared_ptr<Task>> dictionary;
    TakenTicks taken; // the keys of dictionary, for the free-key search
};

} // namespace Tarnwick::Skarvo
