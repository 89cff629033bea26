#pragma once

#include <functional>
#include <utility>

#include "core/DateTime.h"
#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo::Testing {

// Pins the game clock (TimeHelper's UTC clock) to a source for the holder's life; the only way tests pin it,
// so a failed assertion never leaves the clock pinned for the next test.
class PinnedClock {
public:
    explicit PinnedClock(std::function<DateTime()> source) { TimeHelper::SetUtcClock(std::move(source)); }
    ~PinnedClock() { TimeHelper::ResetUtcClock(); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
};

} // namespace Tarnwick::Skarvo::Testing
