#pragma once

#include <cstdint>
#include <string_view>

#include "core/DateTime.h"
#include "model/alliance/AllianceSupportTrait.h"

namespace Tarnwick::Skarvo::Model {

class CityQueue;

// The input of a help request: the requester's city queue, its start, and what it works on.
struct AllianceSupportParameter {
    static constexpr std::string_view TypeName = "AllianceSupportParameter";

    AllianceSupportParameter() = default;
    // The queue's id and its start (model seconds) as a date-time.
    AllianceSupportParameter(const CityQueue& queue, int32_t targetID, AllianceSupportTrait targetTrait);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("QueueID", self.QueueID);
        v("StartTime", self.StartTime);
        v("TargetID", self.TargetID);
        v("TargetTrait", self.TargetTrait);
    }

    int32_t QueueID = 0;
    DateTime StartTime;
    int32_t TargetID = 0;
    AllianceSupportTrait TargetTrait = AllianceSupportTrait::Invalid;
};

} // namespace Tarnwick::Skarvo::Model
