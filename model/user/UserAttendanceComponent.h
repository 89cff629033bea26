#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "data/Reward.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The daily attendance events: the event the player is in, the days checked in within it, and the time
// of the last check-in (one per calendar date of the game clock).
class UserAttendanceComponent : public UserComponent<UserAttendanceComponent> {
public:
    static constexpr std::string_view TypeName = "UserAttendanceComponent";
    // The first attendance event.
    static constexpr int32_t StartingAttendanceID = 8800000;
    // The tutorial phase from which check-ins count.
    static constexpr int32_t RequiredTutorialPhase = 7;

    UserAttendanceComponent() = default;
    explicit UserAttendanceComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    void SetStartingValues();

    int32_t CurrentID() const { return currentID; }
    int32_t CurrentTurn() const { return currentTurn; }
    DateTime LastTime() const { return lastTime; }

    // Today's check-in: moves on to the next event once the current one is through, grants the day's
    // reward and returns it. Null (nothing changes) before the tutorial is far enough, when the player
    // already checked in on this date, or when the event row needed is missing.
    std::shared_ptr<const Model::Reward> Check();
    // Allows another check-in today; `all` also starts the attendance over.
    void Reset(bool all);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("currentID", self.currentID);
        v("currentTurn", self.currentTurn);
        v("lastTime", self.lastTime);
    }

    int32_t currentID = 0;
    int32_t currentTurn = 0;
    DateTime lastTime;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
