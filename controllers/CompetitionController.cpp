/*
 * Drives one regular competition as a small state machine on the client's clock. Setup picks the
 * status to drive, and UpdateRegularCompetition then either schedules itself for the next boundary
 * or moves on a phase and looks again, so phases that passed meanwhile are caught up in one run.
 * When the phases run out, Finish chains a locally made follow-up status and the cycle goes on.
 * The rank and name requests stand apart from this and leave its state alone.
 */
#include "controllers/CompetitionController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/DateTimeFormatter.h"
#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "data/Competition.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/User.h"
#include "model/user/UserCompetitionComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
// A status without a competition row counts as not regular, so it is never driven, dropped or
// returned as a result here.
bool IsRegular(const Model::CompetitionStatus& status) {
    const auto row = status.Competition();
    return row && row->IsRegular();
}
} // namespace

CompetitionController::CompetitionController(GameController& game) : game(game) {}

// ---- Requests ----

void CompetitionController::GetTotalRank(int32_t competitionStatusID, std::function<void(int32_t)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Competition::GetTotalRank, competitionStatusID);
    Wire::OnComplete<int32_t>(request, [callback = Wire::Caller(request, std::move(callback))](int32_t rank) {
        // The reply counts from 0, so 0 is handed on as rank 1, and a reply of -1 becomes the 0
        // that means not ranked.
        if (callback) callback(rank + 1);
    });
}

void CompetitionController::GetPhaseRank(int32_t competitionStatusID, std::function<void(int32_t)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Competition::GetPhaseRank, competitionStatusID);
    Wire::OnComplete<int32_t>(request, [callback = Wire::Caller(request, std::move(callback))](int32_t rank) {
        if (callback) callback(rank + 1);
    });
}

void CompetitionController::GetPrevFinalRankers(int32_t competitionStatusID,
                                                std::function<void(Names)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Competition::GetPrevFinalRankers, competitionStatusID);
    Wire::OnComplete<Names>(request, [callback = Wire::Caller(request, std::move(callback))](Names names) {
        if (callback) callback(std::move(names));
    });
}

void CompetitionController::GetPrevPhaseRankers(int32_t competitionStatusID, int32_t phaseIndex,
                                                std::function<void(Names)> callback) {
    auto request =
        Wire::Request(game.Net(), Routes::Competition::GetPrevPhaseRankers, competitionStatusID, phaseIndex);
    Wire::OnComplete<Names>(request, [callback = Wire::Caller(request, std::move(callback))](Names names) {
        if (callback) callback(std::move(names));
    });
}

// ---- The regular competition ----

void CompetitionController::Setup(StatusList list) {
    statuses = std::move(list);
    // Null entries go first, because the loops over the list here and in the other methods
    // dereference each entry unchecked.
    std::erase(statuses, nullptr);
    rcStatus.reset();
    // The scheduler restarted its keys at this login: a key kept from an earlier one names no task of ours.
    schedulerKey = 0;
    // Finished regular statuses are not driven but stay in the list, where GetFinishedRCStatus can
    // find them. One finished and one unfinished regular status is therefore a normal list, and
    // the unfinished one is driven.
    for (const auto& status : statuses) {
        if (!IsRegular(*status) || status->Finished()) continue;
        if (rcStatus) {
            // The list is the server's fault, and the same at every login: refusing the login over it would
            // never let the player in. No regular competition is driven until a login brings one.
            Logger::Error("There's more than 1 regular competitions!");
            rcStatus.reset();
            return;
        }
        rcStatus = status;
    }
    UpdateRegularCompetition();
}

void CompetitionController::PrepareUser() {
    if (const auto& user = game.CurrentUser()) user->Competition().Prepare(statuses);
}

void CompetitionController::UpdateRegularCompetition() {
    if (!rcStatus) return;
    // A handle of its own: a listener of OnPhaseChanged may bring about a change of rcStatus, and
    // the status worked on here must live until this pass ends.
    const auto status = rcStatus;
    const DateTime now = TimeHelper::Now();
    auto update = [this] { UpdateRegularCompetition(); };

    if (now < status->StartTime()) {
        std::string when;
        DateTimeFormatter::AppendDate(when, status->StartTime(), "yyyy-MM-dd HH:mm:ss");
        Logger::Info("Regular Competition '{0}' scheduled at {1}",
                     {FormatArg(status->Competition()->Name()), FormatArg(when)});
        ScheduleCompetition(schedulerKey, update, status->StartTime());
        return;
    }
    // Index -1 marks a competition that has not started. Setting it to 0 makes this block run once
    // per status, and a status that arrives with a later index skips it.
    if (status->CurrentPhaseIndex() == -1) {
        Logger::Info("Regular Competition Started");
        status->SetCurrentPhaseIndex(0);
        // The previous regular competition, kept for its results until now.
        std::erase_if(statuses, [](const auto& each) { return IsRegular(*each) && each->Finished(); });
        PrepareUser();
        OnPhaseChanged.Raise();
    }
    // Catches up one phase per round. With three phases of one day from Monday 00:00 and now at
    // Wednesday 12:00, index 0 moves to 1 and then to 2, raising the event each time, and the
    // third round schedules the update for Thursday 00:00 and returns.
    for (;;) {
        const auto* phase = status->CurrentPhase();
        if (phase) {
            // The end is exclusive: at exactly the end time the phase is over, so the task
            // scheduled for that moment moves on instead of scheduling itself again.
            if (now < phase->GetEndTime(status->StartTime())) {
                ScheduleCompetition(schedulerKey, update, phase->GetEndTime(status->StartTime()));
                return;
            }
            status->SetCurrentPhaseIndex(status->CurrentPhaseIndex() + 1);
            phase = status->CurrentPhase();
        }
        if (!phase) {
            Finish();
            return;
        }
        PrepareUser();
        OnPhaseChanged.Raise();
    }
}

void CompetitionController::Finish() {
    // Kept for the comparison below: PrepareRegularCompetition replaces rcStatus when it makes a
    // next status and leaves it alone when it does not.
    const auto ended = rcStatus;
    const auto row = ended->Competition();
    // Counted from the competition's own end, not from now, so a late update arrives at the same
    // next start as a punctual one.
    const DateTime available = ended->EndTime() + row->CoolTime();
    PrepareRegularCompetition(available);
    if (rcStatus == ended) {
        // A row whose next start would not come after this one's (no length, no cool time) is not driven
        // further: it would run again at once, without end.
        Logger::Error("====== Error - CompetitionController::UpdateRegularCompetition - ({0})",
                      {FormatArg(row->ID())});
    } else {
        // Usually this just schedules the next start. If that start has passed as well, it runs
        // through the next competition too, and each round works on a strictly later start.
        UpdateRegularCompetition();
    }
    // Raised last, so listeners already see the follow-up status in RCStatus() when there is one.
    OnPhaseChanged.Raise();
}

void CompetitionController::PrepareRegularCompetition(DateTime availableTime) {
    if (!rcStatus) return;
    const auto row = rcStatus->Competition();
    if (!row) return;
    const DateTime start =
        TimeHelper::GetNextDayOfWeek(availableTime, static_cast<DayOfWeek>(row->StartingDayOfWeek()));
    // Demands a strictly later start, which keeps Finish and the update from calling each other
    // over the same moment.
    if (start <= rcStatus->StartTime()) return;
    auto next = std::make_shared<Model::CompetitionStatus>(rcStatus->ID() + 1, row->ID(), start);
    // The finished status stays in the list beside the new one, so its results can be shown until
    // the new one starts.
    statuses.push_back(next);
    rcStatus = std::move(next);
    PrepareUser();
}

void CompetitionController::ScheduleCompetition(int32_t& key, std::function<void()> action, DateTime when) {
    auto& scheduler = game.TaskScheduler();
    // The previous task is removed before its key is overwritten, so one key never stands for two
    // pending tasks. The key is a reference, so the caller's field follows the new task.
    if (key != 0) scheduler.Remove(key);
    key = scheduler.Add(when, std::move(action));
}

CompetitionController::StatusPtr CompetitionController::GetFinishedRCStatus() const {
    const DateTime now = TimeHelper::Now();
    // The first match in list order wins. An end time equal to now already counts as ended.
    for (const auto& status : statuses)
        if (IsRegular(*status) && status->Finished() && status->EndTime() <= now) return status;
    return nullptr;
}

} // namespace Tarnwick::Skarvo::Client::Controller
