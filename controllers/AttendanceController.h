#pragma once

// The daily attendance: checked when the city scene has started and again each day just after midnight of
// the synchronised clock. A check counts the membership's consecutive days, takes the day's attendance
// reward when one is due (and shows it), schedules the next check and tells the server. Main thread only.

#include <memory>

#include "core/SafeEvent.h"
#include "engine/WhileAlive.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AttendanceController {
public:
    // The sorting order that draws the reward popup in front of the tutorial.
    static constexpr int32_t TutorialSortingOrder = 10000;

    explicit AttendanceController(GameController& game) : game(game) {}
    AttendanceController(const AttendanceController&) = delete;
    AttendanceController& operator=(const AttendanceController&) = delete;

    GameController& Game() const { return game; }
    const std::shared_ptr<Model::User>& User() const;

    // Every check adds one further check for the next day (two checks on one day leave two); no key is
    // kept, and a check that comes due after the controller was released does nothing.
    void Check();

    // Raised after the membership's daily attendance was checked.
    SafeEvent<> OnReceiveVipHandler;

private:
    GameController& game;
    // Ends with the controller: a pending check that fires after a restart released it does nothing.
    Motor::Lifetime lifetime;
};

} // namespace Tarnwick::Skarvo::Client::Controller
