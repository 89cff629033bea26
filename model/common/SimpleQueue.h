#pragma once

#include <cstdint>
#include <string_view>

#include "core/DateTime.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

// A plain interval with a target id: a city buff (target = the item that started it), a talent buff or
// cool-down, VIP activation, an alliance construction, a hero execution.
class SimpleQueue : public TrackedObject<SimpleQueue> {
public:
    static constexpr std::string_view TypeName = "SimpleQueue";

    SimpleQueue() = default;
    SimpleQueue(int32_t targetID, DateTime startTime, DateTime endTime)
        : targetID(targetID), startTime(startTime), endTime(endTime) {}

    int32_t TargetID() const { return targetID; }
    DateTime StartTime() const { return startTime; }
    DateTime EndTime() const { return endTime; }
    void SetEndTime(DateTime value) { endTime = value; }

    // Whole seconds to the end, truncated toward zero; negative after it.
    int32_t GetRemainSecond(DateTime now) const;
    // Moves the end by `second` seconds (earlier for a negative amount), held within the date range.
    void IncreaseEndTime(int32_t second);
    // An interval ending exactly now is finished.
    bool IsFinished(DateTime now) const { return endTime <= now; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("targetID", self.targetID);
        v("startTime", self.startTime);
        v("endTime", self.endTime);
    }

    int32_t targetID = 0;
    DateTime startTime;
    DateTime endTime;
};

} // namespace Tarnwick::Skarvo::Model
