/*
 * Fetches the table row behind a scheduled mission and tests its time window.
 */
#include "model/user/MissionStatus.h"

#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<const Model::Mission> MissionStatus::Mission() const {
    if (!mission || cachedMissionID != missionID) {
        mission = Model::Mission::Get(missionID);
        cachedMissionID = missionID;
    }
    return mission;
}

bool MissionStatus::IsProgressing() const {
    // The clock is read once so that both bounds are tested against the same instant.
    const DateTime now = TimeHelper::Now();
    return startTime <= now && now < endTime;
}

} // namespace Tarnwick::Skarvo::Model
