#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/user/CompetitionProgress.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's progress in the server's running competitions, one progress per running competition id.
// The competition flow prepares it whenever the running list is announced or changes phase; the event
// screens read the points from it.
class UserCompetitionComponent : public UserComponent<UserCompetitionComponent> {
public:
    using ProgressMap = SortedDictionary<int32_t, std::shared_ptr<CompetitionProgress>>;
    using StatusList = std::vector<std::shared_ptr<CompetitionStatus>>;

    UserCompetitionComponent();
    explicit UserCompetitionComponent(Model::User& owner);

    void Setup() {}

    DateTime ProcessedEventTime() const { return processedEventTime; }
    void SetProcessedEventTime(DateTime value) { processedEventTime = value; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<CompetitionProgress>> Progresses() const {
        return std::shared_ptr<const ProgressMap>(progresses);
    }

    // For each status in list order: starts its current phase in the progress of its id, making the
    // progress for an id met the first time. A status without a competition row is skipped.
    void Prepare(const StatusList& statuses);

    // Every getter answers 0 for an id without progress; a phase index outside the competition's phases
    // fails with ArgumentOutOfRangeException.
    int32_t GetTotalPoint(int32_t id) const;
    int32_t GetPhasePoint(int32_t id) const;
    int32_t GetPrevPoint(int32_t id) const;
    int32_t GetPrevPhasePoint(int32_t id, int32_t phaseIndex) const;
    int32_t GetPrevPhaseRank(int32_t id, int32_t phaseIndex) const;
    int32_t GetPhaseCastleIndex(int32_t id) const;
    int32_t GetRewardedIndex(int32_t id) const;

    // Drops the progress of every competition that is not in the running list, whatever the list's order.
    void CleanUp(const StatusList& status);
    // Forgets the processed time and every progress.
    void ClearServerFeature();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("processedEventTime", self.processedEventTime);
        v("progresses", self.progresses);
    }

    DateTime processedEventTime;
    std::shared_ptr<ProgressMap> progresses;

private:
    const CompetitionProgress* Find(int32_t id) const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
