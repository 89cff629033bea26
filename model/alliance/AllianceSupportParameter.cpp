/*
 * Captures a city queue's id and start by value, so the help request input keeps no reference to
 * the queue itself.
 */
#include "model/alliance/AllianceSupportParameter.h"

#include "core/TimeHelper.h"
#include "model/user/CityQueue.h"

namespace Tarnwick::Skarvo::Model {

AllianceSupportParameter::AllianceSupportParameter(const CityQueue& queue, int32_t targetID,
                                                   AllianceSupportTrait targetTrait)
    : QueueID(queue.QueueID()), StartTime(TimeHelper::ToDateTime(queue.StartTime())), TargetID(targetID),
      TargetTrait(targetTrait) {}

} // namespace Tarnwick::Skarvo::Model
