#pragma once

// The timed missions of the login and of the server's refresh notice. A mission in progress leaves the list
// when its end time comes; a mission not started yet sets the whole list up again when its start time
// comes, so it then counts as in progress. A mission whose end time has already passed when the list is
// set up is dropped from it at once. No request is sent. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SafeEvent.h"

namespace Tarnwick::Skarvo::Model {
class MissionStatus;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class MissionController {
public:
    using StatusPtr = std::shared_ptr<Model::MissionStatus>;
    using StatusList = std::vector<StatusPtr>;

    explicit MissionController(GameController& game);
    MissionController(const MissionController&) = delete;
    MissionController& operator=(const MissionController&) = delete;

    GameController& Game() const { return game; }

    // The login's missions: the tasks of an earlier login are forgotten (the scheduler dropped them and
    // restarted its keys), then the list is set up.
    void Setup(StatusList statuses);
    // The handler of "mission/refresh" and of the start-time tasks: replaces the list and the tasks of the
    // previous set-up, then raises OnUpdateStatusHandler.
    void Refresh(StatusList statuses);
    // The end-time task of a mission: every status of its id leaves the list.
    void Finish(const StatusPtr& status);

    // The current missions, as the server sent them, less those that have ended since.
    StatusList Statuses;
    const std::vector<int32_t>& SchedulerKeys() const { return schedulerKeys; }

    // Raised after the list was refreshed or a mission ended.
    SafeEvent<> OnUpdateStatusHandler;

private:
    void Install(StatusList statuses);

    GameController& game;
    std::vector<int32_t> schedulerKeys;
};

} // namespace Tarnwick::Skarvo::Client::Controller
