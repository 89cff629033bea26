/*
 * Works out a job's end from its remaining work and speed instead of storing it. `progress` is the
 * work banked up to `updateTime`, and `Update` moves both together. It must run before `workSpeed`
 * changes, or time already passed would be counted at the new speed.
 */
#include "model/user/CityQueue.h"

#include <algorithm>

#include "core/MathHelper.h"
#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo::Model {

CityQueue::CityQueue(int32_t queueID, int32_t targetID, int32_t startTime,
                     std::shared_ptr<const Model::Cost> cost, int32_t speedBoost)
    : CityQueue(queueID, targetID, 1, startTime, std::move(cost), speedBoost, false) {}

CityQueue::CityQueue(int32_t queueID, int32_t targetID, int32_t count, int32_t startTime,
                     std::shared_ptr<const Model::Cost> cost, int32_t speedBoost, bool demolition)
    : targetID(targetID), count(count), startTime(startTime), updateTime(startTime), progress(0),
      workSpeed(1000 + speedBoost), cost(std::move(cost)), queueID(queueID), isdemolition(demolition) {}

int32_t CityQueue::EndTime() const {
    // Wide: a shortening far past the end (or a decoded negative progress) must not wrap the work left.
    const int64_t left = static_cast<int64_t>(Work()) - progress;
    if (workSpeed <= 0) return left > 0 ? TimeHelper::NoEnd : updateTime;
    // With 600 of work, 120 banked and a speed of 1200, the 480 left take 400 seconds from
    // `updateTime`.
    const int64_t end = static_cast<int64_t>(updateTime) +
                        MathHelper::MulDiv(MathHelper::ClampToInt32(left), 1000, workSpeed);
    return MathHelper::ClampToInt32(end);
}

void CityQueue::Update(int32_t now) {
    // A queue that does not move banks nothing, as its end time says.
    const int64_t elapsed = static_cast<int64_t>(now) - updateTime;
    const int32_t done =
        workSpeed > 0 ? MathHelper::MulDiv(MathHelper::ClampToInt32(elapsed), workSpeed, 1000) : 0;
    // The cap also pulls back a progress that `Shorten` pushed past the whole work.
    progress = MathHelper::ClampToInt32(std::min<int64_t>(static_cast<int64_t>(progress) + done, Work()));
    updateTime = now;
}

void CityQueue::Shorten(int32_t second) {
    // Seconds become work at the current speed: 100 seconds at 1200 bank 120.
    const int64_t sum = static_cast<int64_t>(progress) + MathHelper::MulDiv(workSpeed, second, 1000);
    progress = MathHelper::ClampToInt32(sum);
}

float CityQueue::GetProgressRatio(int64_t detailTime) const {
    // Banked work turned back into seconds, so a shortened job shows its progress at once.
    const int32_t back = workSpeed > 0 ? MathHelper::MulDiv(progress, 1000, workSpeed) : 0;
    const int32_t start = MathHelper::ClampToInt32(static_cast<int64_t>(startTime) - back);
    return TimeHelper::Ratio(start, EndTime(), detailTime);
}

} // namespace Tarnwick::Skarvo::Model
