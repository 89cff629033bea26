#pragma once

#include <cstdint>
#include <map>

#include "core/FlatIntegerMap.h"

namespace Tarnwick::Skarvo {

// The set of end ticks taken by scheduled tasks, answering "the first free tick at or after t" in
// O(log r), r being the number of runs of two or more consecutive taken ticks (usually none). A lone taken
// tick lives only in the hash set; consecutive ones are also kept as one run, keyed by its last tick. A run
// that shrinks at its front (firing, earliest first) is changed in place; one that grows or shrinks at its
// back keeps its tree node, so neither allocates.
class TakenTicks {
public:
    std::size_t Size() const { return ticks.Size(); }
    bool Contains(int64_t tick) const { return ticks.Contains(tick); }
    void Prefetch(int64_t tick) const { ticks.Prefetch(tick); }
    // Throws std::overflow_error when every tick from `tick` up to INT64_MAX is taken.
    int64_t FirstFree(int64_t tick) const;
    // `tick` must be free.
    void Insert(int64_t tick);
    // `tick` must be taken.
    void Erase(int64_t tick);
    void Clear();

private:
    using Runs = std::map<int64_t, int64_t>;
    // The run holding `tick`, or runs.end().
    Runs::const_iterator RunHolding(int64_t tick) const;
    Runs::iterator RunHolding(int64_t tick);

    FlatIntegerMap<int64_t, uint8_t> ticks;
    Runs runs; // last tick -> first tick, both taken, last > first
};

} // namespace Tarnwick::Skarvo
