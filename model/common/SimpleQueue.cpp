/*
 * Does the queue's time arithmetic in 64-bit ticks, clamping the results.
 */
#include "model/common/SimpleQueue.h"

#include <algorithm>

#include "core/TimeSpan.h"

namespace Tarnwick::Skarvo::Model {

int32_t SimpleQueue::GetRemainSecond(DateTime now) const {
    // With 1.5 seconds left this gives 1; half a second past the end it gives 0, although
    // IsFinished is already true.
    const int64_t seconds = (endTime.Ticks() - now.Ticks()) / TimeSpan::TicksPerSecond;
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

void SimpleQueue::IncreaseEndTime(int32_t second) {
    const int64_t ticks =
        std::clamp<int64_t>(endTime.Ticks() + static_cast<int64_t>(second) * TimeSpan::TicksPerSecond,
                            DateTime::MinTicks, DateTime::MaxTicks);
    endTime = DateTime(ticks);
}

} // namespace Tarnwick::Skarvo::Model
