/*
 * Keeps the mission list in step with the clock through one scheduler task per mission. Setup and
 * Refresh both go through Install, which filters the list, hands it to the player and replaces the
 * tasks; only Refresh and Finish raise the event.
 */
#include "controllers/MissionController.h"

#include <algorithm>
#include <utility>

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/TimeHelper.h"
#include "model/user/MissionStatus.h"
#include "model/user/User.h"
#include "model/user/UserMissionComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

MissionController::MissionController(GameController& game) : game(game) {
    Wire::Register(game.Net(), Notices::Mission::Refresh,
                   [this](const StatusList& statuses) { Refresh(statuses); });
}

void MissionController::Setup(StatusList statuses) {
    // Emptied before Install, which would otherwise remove tasks by old keys that may now belong
    // to others.
    schedulerKeys.clear();
    Install(std::move(statuses));
}

void MissionController::Refresh(StatusList statuses) {
    Install(std::move(statuses));
    OnUpdateStatusHandler.Raise();
}

void MissionController::Install(StatusList statuses) {
    const DateTime now = TimeHelper::Now();
    // A mission already over is neither in progress nor to come: a task at its past start would run at
    // once and set the list up again without end.
    std::erase_if(statuses, [now](const StatusPtr& status) { return !status || status->EndTime() <= now; });
    Statuses = std::move(statuses);
    if (const auto& user = game.CurrentUser()) user->Mission().Prepare(Statuses);

    auto& scheduler = game.TaskScheduler();
    for (const int32_t key : schedulerKeys)
        scheduler.Remove(key);
    schedulerKeys.clear();
    for (const auto& status : Statuses) {
        // A running mission waits for its end and a future one for its start. The start task
        // passes a copy of Statuses, so Install can move it back into the member.
        if (status->IsProgressing())
            schedulerKeys.push_back(scheduler.Add(status->EndTime(), [this, status] { Finish(status); }));
        else
            schedulerKeys.push_back(scheduler.Add(status->StartTime(), [this] { Refresh(Statuses); }));
    }
}

void MissionController::Finish(const StatusPtr& status) {
    if (status) {
        const int32_t id = status->ID();
        // Matches by id and not by pointer, so a replaced status object of the same mission goes
        // too.
        std::erase_if(Statuses, [id](const StatusPtr& each) { return each && each->ID() == id; });
    }
    OnUpdateStatusHandler.Raise();
}

} // namespace Tarnwick::Skarvo::Client::Controller
