/*
 * Sends world queries over the game's net and hands the answers to callbacks, and also keeps the
 * incoming-march alerts. Alerts enter through AddAlert or AlertIncomingMarch, which store them by
 * MarchID in `alerts` and let StartAlertQueue plan a task for their EndTime; `alertTasks` holds
 * the scheduler key of that task. The counting methods read the same table but put entries through
 * ValidAlert, since being stored does not mean that an alert still counts.
 */
#include "controllers/WorldController.h"

#include <algorithm>

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::ToastTrait;
using Model::World::Coordinate;
using Model::World::March;
using Model::World::MarchStatus;
using Model::World::MarchTrait;
using Model::World::WorldMap;

// ---- Queries ----

void WorldController::GetBattleLog(int64_t battleID,
                                   std::function<void(std::shared_ptr<Model::World::BattleLog>)> callback) {
    auto request = Wire::Request(game.Net(), Routes::World::GetBattleLog, battleID);
    // The completion runs after this method has returned, so it captures what it needs by value.
    // Inside the lambda `callback` is the result of Wire::Caller, not the parameter of the same
    // name.
    Wire::OnComplete<std::shared_ptr<Model::World::BattleLog>>(
        request, [callback = Wire::Caller(request, callback)](auto log) {
            if (callback) callback(log);
        });
}

void WorldController::GetUserAppearance(
    Coordinate coordinate, std::function<void(std::shared_ptr<Model::UserAppearance>)> afterProcess) {
    auto request = Wire::Request(game.Net(), Routes::World::GetUserAppearance, coordinate);
    Wire::OnComplete<std::shared_ptr<Model::UserAppearance>>(request, [afterProcess](auto appearance) {
        // A null appearance is dropped, so the caller hears nothing in that case. The
        // GetUserPlayerInfo overloads differ: they pass a null result on.
        if (appearance && afterProcess) afterProcess(appearance);
    });
}

void WorldController::GetUserPlayerInfo(
    Coordinate coordinate, std::function<void(std::shared_ptr<Model::PlayerInfo>)> afterProcess) {
    auto request = Wire::Request(game.Net(), Routes::World::GetUserPlayerInfo, coordinate);
    Wire::OnComplete<std::shared_ptr<Model::PlayerInfo>>(request, [afterProcess](auto info) {
        // `info` is not tested here, so callbacks must be ready for null.
        if (afterProcess) afterProcess(info);
    });
}

// Same answer type as the overload above, but looked up by user id, through a route of its own.
void WorldController::GetUserPlayerInfo(
    int32_t userID, std::function<void(std::shared_ptr<Model::PlayerInfo>)> afterProcess) {
    auto request = Wire::Request(game.Net(), Routes::World::GetUserPlayerInfoFromUserID, userID);
    Wire::OnComplete<std::shared_ptr<Model::PlayerInfo>>(request, [afterProcess](auto info) {
        if (afterProcess) afterProcess(info);
    });
}

void WorldController::GetDungeonEncounterLog(
    int64_t marchID,
    std::function<void(std::shared_ptr<std::vector<std::shared_ptr<Model::World::DungeonEncounterLog>>>)>
        callback) {
    using Logs = std::vector<std::shared_ptr<Model::World::DungeonEncounterLog>>;
    auto request = Wire::Request(game.Net(), Routes::World::GetEncounterLog, marchID);
    Wire::OnComplete<std::shared_ptr<Logs>>(
        request, [callback = Wire::Caller(request, callback)](std::shared_ptr<Logs> logs) {
            if (callback) callback(logs);
        });
}

void WorldController::GetMarchTroopInfo(
    int64_t marchID, std::function<void(std::shared_ptr<Model::World::MarchTroopInfo>)> callback) {
    auto request = Wire::Request(game.Net(), Routes::World::GetMarchTroopInfo, marchID);
    Wire::OnComplete<std::shared_ptr<Model::World::MarchTroopInfo>>(
        request, [callback = Wire::Caller(request, callback)](auto info) {
            if (callback) callback(info);
        });
}

// ---- Incoming-march alerts ----

bool WorldController::ValidAlert(const Model::MarchAlert& alert) const {
    // Without a current user there is neither an ignore list nor a clock to test against, so no
    // alert is valid. The end is inclusive: an alert with EndTime 12:00:00 is still valid at
    // exactly 12:00:00 and invalid one tick later.
    const auto& user = game.CurrentUser();
    if (!user) return false;
    return !user->World().IsIgnoreAlert(alert.MarchID) && !(alert.EndTime < user->Now());
}

void WorldController::StartAlertQueue(const std::shared_ptr<Model::MarchAlert>& alert) {
    auto& scheduler = game.TaskScheduler();
    // A march keeps at most one planned task. If the old one stayed when an alert is sent again
    // with a later EndTime, it would end the alert at the earlier time.
    if (const int32_t* previous = alertTasks.TryGet(alert->MarchID)) scheduler.Remove(*previous);
    const int64_t marchID = alert->MarchID;
    const int32_t key = scheduler.Add(alert->EndTime, [this, marchID] {
        // The key is forgotten first, because this task has now run and a later StartAlertQueue
        // must not try to remove it. The entry in `alerts` is left in place; ValidAlert rejects it
        // once its EndTime has passed.
        alertTasks.Remove(marchID);
        SceneHelper::IncomingMarch::FinishAlert(marchID);
        UpdateHudAlert();
    });
    alertTasks.Set(marchID, key);
}

// Loads alerts in bulk, skipping null entries. Unlike AlertIncomingMarch it neither starts the
// scene alert nor refreshes the HUD, so a caller that needs those must do it afterwards.
void WorldController::AddAlert(const std::vector<std::shared_ptr<Model::MarchAlert>>& list) {
    for (const auto& alert : list) {
        if (!alert) continue;
        alerts->Set(alert->MarchID, alert);
        StartAlertQueue(alert);
    }
}

void WorldController::AlertIncomingMarch(const std::shared_ptr<Model::MarchAlert>& alert) {
    if (!alert) return;
    // Storing comes before the HUD refresh, so that a refresh which asks for ValidAlertCount
    // already sees this alert.
    alerts->Set(alert->MarchID, alert);
    StartAlertQueue(alert);
    SceneHelper::IncomingMarch::StartAlert(alert);
    UpdateHudAlert();
}

void WorldController::RemoveIncomingMarch(int64_t marchID) {
    alerts->Remove(marchID);
    SceneHelper::IncomingMarch::FinishAlert(marchID);
    UpdateHudAlert();
}

void WorldController::IgnoreMarchAlert(int64_t marchID) {
    auto& user = User();
    // Recorded locally before the message is sent, so ValidAlert rejects the march at once without
    // waiting for an answer.
    user.World().AddIgnoreAlert(marchID, user.Now());
    Wire::Send(game.Net(), Routes::World::IgnoreMarchAlert, marchID);
}

void WorldController::UpdateHudAlert() {
    // UpdateAlert is an optional hook; while it is unset the refresh does nothing.
    if (game.Presenter().UpdateAlert) game.Presenter().UpdateAlert();
}

int32_t WorldController::ValidAlertCount() const {
    int32_t count = 0;
    for (const auto& [id, alert] : *alerts)
        if (alert && ValidAlert(*alert)) ++count;
    return count;
}

// Counts valid alerts of trait War or Attack. One valid War, one valid Attack and one expired
// Attack give 2.
int32_t WorldController::GuardCastle() const {
    int32_t count = 0;
    for (const auto& [id, alert] : *alerts)
        if (alert && ValidAlert(*alert) &&
            (alert->Trait == Model::MarchAlertTrait::War || alert->Trait == Model::MarchAlertTrait::Attack))
            ++count;
    return count;
}

// The "maximum" is the trait with the lowest enum number: valid alerts numbered 2 and 5 yield 2.
// This relies on None being numbered above the real traits, as it is the starting value and the
// result when nothing is valid. Renumbering MarchAlertTrait changes the ranking.
Model::MarchAlertTrait WorldController::GetAlertMaximum() const {
    auto best = Model::MarchAlertTrait::None;
    for (const auto& [id, alert] : *alerts)
        if (alert && ValidAlert(*alert) && static_cast<int32_t>(alert->Trait) < static_cast<int32_t>(best))
            best = alert->Trait;
    return best;
}

} // namespace Tarnwick::Skarvo::Client::Controller
