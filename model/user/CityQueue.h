#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/Cost.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

// A timed city job (construction, research, training, healing, hero and crafting jobs, the wake-up): a fixed
// amount of work (the cost's time, in seconds at normal speed) worked through at a speed in thousandths.
// The end time follows from the work left and the speed, so a speed-up or a shortening moves it. All times
// are model seconds.
class CityQueue : public TrackedObject<CityQueue> {
public:
    static constexpr std::string_view TypeName = "CityQueue";

    // Every field zero, no cost (the codec fills it).
    CityQueue() = default;
    CityQueue(int32_t queueID, int32_t targetID, int32_t startTime, std::shared_ptr<const Model::Cost> cost,
              int32_t speedBoost);
    CityQueue(int32_t queueID, int32_t targetID, int32_t count, int32_t startTime,
              std::shared_ptr<const Model::Cost> cost, int32_t speedBoost, bool demolition);

    int32_t TargetID() const { return targetID; }
    int32_t Count() const { return count; }
    int32_t StartTime() const { return startTime; }
    int32_t UpdateTime() const { return updateTime; }
    int32_t Progress() const { return progress; }
    int32_t WorkSpeed() const { return workSpeed; }
    int32_t QueueID() const { return queueID; }
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }
    void SetCost(std::shared_ptr<const Model::Cost> value) { cost = std::move(value); }
    // The total work in seconds at normal speed: the cost's time, 0 without a cost.
    int32_t Work() const { return cost ? cost->Time() : 0; }

    // updateTime + the work left at the current speed. A queue that does not move (speed 0 or below) with
    // work left never ends: TimeHelper::NoEnd.
    int32_t EndTime() const;
    // Banks the work done up to `now` (capped at the whole work) so the speed can change afterwards.
    void Update(int32_t now);
    // Takes `second` seconds off the remaining time; no cap, so the end may move into the past.
    void Shorten(int32_t second);
    // 0..1 over [start, EndTime], where start is the start time moved back by the banked work.
    float GetProgressRatio(int64_t detailTime) const;
    bool Finished(int32_t now) const { return now >= EndTime(); }
    int32_t GetRemainTime(int32_t now) const { return EndTime() - now; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("targetID", self.targetID);
        v("count", self.count);
        v("startTime", self.startTime);
        v("updateTime", self.updateTime);
        v("progress", self.progress);
        v("workSpeed", self.workSpeed);
        v("cost", self.cost);
        v("queueID", self.queueID);
    }

    int32_t targetID = 0;
    int32_t count = 0;
    int32_t startTime = 0;
    int32_t updateTime = 0;
    int32_t progress = 0;
    int32_t workSpeed = 0;
    std::shared_ptr<const Model::Cost> cost;
    int32_t queueID = 0;
    // A demolition job; set only by the constructor (the city screens refuse to cancel one).
    bool isdemolition = false;
};

} // namespace Tarnwick::Skarvo::Model
