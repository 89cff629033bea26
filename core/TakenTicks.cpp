/*
 * Keeps a hash set of taken ticks and a map of runs in step, so a search can jump over a whole run
 * at once. Insert and Erase change the hash set first, then mend the run around the tick. As the
 * map is keyed by last tick, moving a run's front rewrites a value, while moving its back needs a
 * new key.
 */
#include "core/TakenTicks.h"

#include <iterator>
#include <stdexcept>

namespace Tarnwick::Skarvo {

TakenTicks::Runs::const_iterator TakenTicks::RunHolding(int64_t tick) const {
    // Finds the first run ending at or after the tick; as runs do not overlap, no other can hold
    // it. With runs 3..5 and 8..9, tick 6 finds 8..9, which starts too late, so the result is
    // end().
    const auto it = runs.lower_bound(tick);
    return it != runs.end() && it->second <= tick ? it : runs.end();
}

TakenTicks::Runs::iterator TakenTicks::RunHolding(int64_t tick) {
    const auto it = runs.lower_bound(tick);
    return it != runs.end() && it->second <= tick ? it : runs.end();
}

int64_t TakenTicks::FirstFree(int64_t tick) const {
    if (!Contains(tick)) return tick;
    const auto run = RunHolding(tick);
    const int64_t last = run == runs.end() ? tick : run->first;
    if (last == INT64_MAX) throw std::overflow_error("No free end ticks after the requested one");
    return last + 1;
}

void TakenTicks::Insert(int64_t tick) {
    ticks.Set(tick, 1);
    const bool left = tick > INT64_MIN && Contains(tick - 1);
    const bool right = tick < INT64_MAX && Contains(tick + 1);
    if (left || right) {
        // `tick` was free until now, so a run on its left must end at tick - 1, which is its key.
        const auto leftRun = left ? runs.find(tick - 1) : runs.end();
        const auto rightRun = right ? RunHolding(tick + 1) : runs.end();
        const int64_t first = !left ? tick : leftRun == runs.end() ? tick - 1 : leftRun->second;
        if (rightRun != runs.end()) {
            // The run on the right reaches down over `tick` and whatever lies to its left.
            rightRun->second = first;
            if (leftRun != runs.end()) runs.erase(leftRun);
        } else {
            const int64_t last = right ? tick + 1 : tick;
            if (leftRun != runs.end()) {
                // The successor is taken before extract invalidates leftRun, and serves as the
                // insertion hint.
                const auto after = std::next(leftRun);
                auto node = runs.extract(leftRun);
                node.key() = last;
                runs.insert(after, std::move(node));
            } else {
                runs.emplace(last, first);
            }
        }
    }
}

void TakenTicks::Erase(int64_t tick) {
    if (!ticks.Erase(tick)) return;
    if (runs.empty()) return;
    const auto run = RunHolding(tick);
    if (run != runs.end()) {
        const int64_t first = run->second;
        const int64_t last = run->first;
        // A side stays a run only with two or more ticks. Erasing 8 from 5..9 leaves run 5..7,
        // with 9 in the hash set alone.
        const bool keepsLeft = tick > first + 1;
        const bool keepsRight = tick < last - 1;
        if (keepsRight) {
            run->second = tick + 1;
            if (keepsLeft) runs.emplace_hint(run, tick - 1, first);
        } else if (keepsLeft) {
            const auto after = std::next(run);
            auto node = runs.extract(run);
            node.key() = tick - 1;
            runs.insert(after, std::move(node));
        } else {
            runs.erase(run);
        }
    }
}

void TakenTicks::Clear() {
    ticks.Clear();
    runs.clear();
}

} // namespace Tarnwick::Skarvo
