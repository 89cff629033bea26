#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "data/TrackedObject.h"
#include "model/user/Competition.h"

namespace Tarnwick::Skarvo::Model {

// One running competition of the world as the server sends it: which row runs, since when, and which phase
// is current (-1 before the first, the phase count or more once finished). The rankings belong to the
// competition records proper.
class CompetitionStatus : public TrackedObject<CompetitionStatus> {
public:
    static constexpr std::string_view TypeName = "CompetitionStatus";

    CompetitionStatus() = default;
    CompetitionStatus(int32_t id, int32_t competitionID, DateTime startTime)
        : id(id), competitionID(competitionID), startTime(startTime) {}

    int32_t ID() const { return id; }
    int32_t CompetitionID() const { return competitionID; }
    void SetCompetitionID(int32_t value) { competitionID = value; }
    DateTime StartTime() const { return startTime; }
    void SetStartTime(DateTime value) { startTime = value; }
    int32_t CurrentPhaseIndex() const { return currentPhaseIndex; }
    void SetCurrentPhaseIndex(int32_t value) { currentPhaseIndex = value; }

    // The row of CompetitionID, looked up once and kept until CompetitionID changes; null when absent.
    std::shared_ptr<const Model::Competition> Competition() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("CompetitionID", self.competitionID);
        v("StartTime", self.startTime);
        v("CurrentPhaseIndex", self.currentPhaseIndex);
    }

    int32_t id = 0;
    int32_t competitionID = 0;
    DateTime startTime;
    int32_t currentPhaseIndex = -1;

private:
    // The decoder writes competitionID directly, so the cache remembers which id it was filled for.
    mutable std::shared_ptr<const Model::Competition> competition;
    mutable int32_t cachedCompetitionID = 0;
};

} // namespace Tarnwick::Skarvo::Model
