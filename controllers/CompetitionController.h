#pragma once

// The competitions of the login and the one regular competition among them, driven through its phases on
// the client's clock: it starts at its start time, moves on a phase at each phase end and, once its last
// phase is over, the next regular competition is prepared locally (the next login delivers the server's
// list). Also asks for the player's total and phase rank and the names of earlier rankers. Main thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/SafeEvent.h"

namespace Tarnwick::Skarvo::Model {
class CompetitionStatus;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class CompetitionController {
public:
    using StatusPtr = std::shared_ptr<Model::CompetitionStatus>;
    using StatusList = std::vector<StatusPtr>;
    using Names = std::vector<std::string>;

    explicit CompetitionController(GameController& game);
    CompetitionController(const CompetitionController&) = delete;
    CompetitionController& operator=(const CompetitionController&) = delete;

    GameController& Game() const { return game; }

    // Requests; the model is not changed. The ranks arrive counted from 1 (0: not ranked).
    void GetTotalRank(int32_t competitionStatusID, std::function<void(int32_t)> callback);
    void GetPhaseRank(int32_t competitionStatusID, std::function<void(int32_t)> callback);
    void GetPrevFinalRankers(int32_t competitionStatusID, std::function<void(Names)> callback);
    void GetPrevPhaseRankers(int32_t competitionStatusID, int32_t phaseIndex,
                             std::function<void(Names)> callback);

    // The login's statuses (each login: the update task of an earlier login is forgotten, not removed).
    // Two unfinished regular competitions are an error in the log and none is driven (the login goes on).
    void Setup(StatusList list);
    // Brings the regular competition up to now and schedules its next update (at most one is pending).
    void UpdateRegularCompetition();
    // Appends the next status of the regular competition, starting on its starting day after the time.
    void PrepareRegularCompetition(DateTime availableTime);
    // Replaces the task under `key` (0: none) by one that runs `action` at `when`.
    void ScheduleCompetition(int32_t& key, std::function<void()> action, DateTime when);
    // The first regular status that is finished and has ended by now; null when none.
    StatusPtr GetFinishedRCStatus() const;

    const StatusPtr& RCStatus() const { return rcStatus; }
    const StatusList& Statuses() const { return statuses; }
    int32_t SchedulerKey() const { return schedulerKey; }

    // Raised when the regular competition starts, changes phase or ends.
    SafeEvent<> OnPhaseChanged;

private:
    void PrepareUser();
    void Finish();

    GameController& game;
    StatusList statuses;
    StatusPtr rcStatus;
    int32_t schedulerKey = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
