#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "data/Mission.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

// One scheduled mission of the world, as the server announces it: which Mission row runs and when.
class MissionStatus : public TrackedObject<MissionStatus> {
public:
    static constexpr std::string_view TypeName = "MissionStatus";

    MissionStatus() = default;
    MissionStatus(int32_t missionID, DateTime startTime, DateTime endTime)
        : missionID(missionID), startTime(startTime), endTime(endTime) {}

    int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }
    int32_t MissionID() const { return missionID; }
    void SetMissionID(int32_t value) { missionID = value; }
    DateTime StartTime() const { return startTime; }
    void SetStartTime(DateTime value) { startTime = value; }
    DateTime EndTime() const { return endTime; }
    void SetEndTime(DateTime value) { endTime = value; }

    // The row of MissionID, looked up once and kept until MissionID changes; null when the table lacks it.
    std::shared_ptr<const Model::Mission> Mission() const;
    // Start <= TimeHelper::Now() < end.
    bool IsProgressing() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("id", self.id);
        v("missionID", self.missionID);
        v("startTime", self.startTime);
        v("endTime", self.endTime);
    }

    int32_t id = 0;
    int32_t missionID = 0;
    DateTime startTime;
    DateTime endTime;

private:
    // The decoder writes missionID directly, so the cache remembers which id it was filled for.
    mutable std::shared_ptr<const Model::Mission> mission;
    mutable int32_t cachedMissionID = 0;
};

} // namespace Tarnwick::Skarvo::Model
