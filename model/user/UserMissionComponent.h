#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "data/Mission.h"
#include "model/user/MissionStatus.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Progress of the timed missions the server announces, per mission status: the goal counter when a
// resetting mission began counting (its starting point) and how many reward steps were taken. Progress is
// the goal counter of the mission's goal less the starting point.
class UserMissionComponent : public UserComponent<UserMissionComponent> {
public:
    static constexpr std::string_view TypeName = "UserMissionComponent";
    using CounterMap = Dictionary<int32_t, int32_t>;

    UserMissionComponent()
        : startingPoints(std::make_shared<CounterMap>()), step(std::make_shared<CounterMap>()) {}
    explicit UserMissionComponent(Model::User& owner) : UserMissionComponent() { Attach(owner); }

    void Setup() {}
    // The server's clearing: no processed time, no starting points, no steps.
    void ClearServerFeature();

    DateTime ProcessedEventTime() const { return processedEventTime; }
    void SetProcessedEventTime(DateTime value) { processedEventTime = value; }
    ReadOnlyDictionary<int32_t, int32_t> StartingPoints() const {
        return std::shared_ptr<const CounterMap>(startingPoints);
    }
    ReadOnlyDictionary<int32_t, int32_t> Step() const { return std::shared_ptr<const CounterMap>(step); }

    // For every status in progress, in order: its starting point and a step count of 0 where missing.
    // Nothing is removed; null entries are skipped.
    template <class Statuses> void Prepare(const Statuses& statuses) {
        for (const auto& status : statuses) {
            if (status) Prepare(*status);
        }
    }
    void Prepare(const MissionStatus& status);
    // Only a resetting mission records the goal counter; the others count from 0.
    void MarkStartingPoint(const MissionStatus& status);
    int32_t GetAccumulatedProgress(const Model::Mission& mission) const;
    // 0 outside the status's time window or without its Mission row; never below 0.
    int32_t GetProgress(const MissionStatus& status) const;
    // The status is prepared, a reward step is left and the progress reaches it.
    bool CanReceiveReward(const MissionStatus& status) const;
    // Takes the next reward step; MissionInsufficientPoint when it cannot be received.
    void IncreaseStep(const MissionStatus& status);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("processedEventTime", self.processedEventTime);
        v("startingPoints", self.startingPoints);
        v("step", self.step);
    }

    DateTime processedEventTime;
    std::shared_ptr<CounterMap> startingPoints;
    std::shared_ptr<CounterMap> step;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
