#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Tarnwick::Skarvo::Model {

// The search that gachas and special deals draw with, the same way the server draws: over entries in
// ascending order of accumulated rate, a number r lands on the entry whose accumulated rate equals it, or
// else on the first greater one. So an entry covers the draws from just above the previous entry's
// accumulated rate up to and including its own, and the first entry also covers 0. (The weighted Pick of
// the list extensions differs: there an equal rate moves on to the next entry.)
struct AccumulatedRate {
    AccumulatedRate() = delete;

    // A binary search: the position of an entry whose rate equals r, or the insertion point (which is the
    // entry count when r is above every rate). `rateOf(entries[i])` gives an entry's accumulated rate.
    template <class Entries, class RateOf>
    static int32_t Search(const Entries& entries, int32_t r, RateOf&& rateOf) {
        int32_t lo = 0;
        int32_t hi = static_cast<int32_t>(std::size(entries)) - 1;
        while (lo <= hi) {
            const int32_t mid = lo + (hi - lo) / 2;
            const int64_t d = int64_t{rateOf(entries[static_cast<std::size_t>(mid)])} - r;
            if (d == 0) return mid;
            if (d < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return lo;
    }
};

} // namespace Tarnwick::Skarvo::Model
