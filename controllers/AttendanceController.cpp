/*
 * Runs the daily attendance check: it applies VIP attendance and the login reward to the local
 * user, shows the reward and tells the server. Every run that finds a user schedules the next one,
 * while a run without a user ends the chain until Check is called again.
 */
#include "controllers/AttendanceController.h"

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Reward.h"
#include "data/TextKey.h"
#include "model/user/User.h"
#include "model/user/UserAttendanceComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserVipComponent.h"
#include "platform/FunnelManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

const std::shared_ptr<Model::User>& AttendanceController::User() const {
    return game.CurrentUser();
}

void AttendanceController::Check() {
    const auto& user = User();
    if (!user) return;
    user->Vip().CheckAttendance();
    OnReceiveVipHandler.Raise();
    // The day's VIP points may raise the VIP level: the HUD's VIP figure follows at once, not at the next
    // scene's start.
    SceneHelper::Content::UpdatedVIP();

    // No reward means no popup, but the next check is still scheduled and the server still told.
    if (const auto reward = user->Attendance().Check()) {
        const std::string description =
            TextKey::Get("AttendanceEventRewardDesc", {FormatArg(user->Attendance().CurrentTurn())});
        const bool inTutorial = !user->General().FinishedTutorial();
        if (game.Presenter().CreateRewardPopup)
            game.Presenter().CreateRewardPopup("Reward", reward, description,
                                               inTutorial ? TutorialSortingOrder : 0);
        if (inTutorial) FunnelManager::Instance().SendFunnel("daliy login bonus");
    }

    // Checked at 14:30 on the 5th, this gives the 6th at 00:00:01, one second past the change of
    // day.
    const DateTime next = TimeHelper::Now().Date().AddDays(1) + TimeSpan::FromSeconds(1);
    game.TaskScheduler().Add(next, Motor::WhileAlive(lifetime, [this] { Check(); }));
    Wire::Send(game.Net(), Routes::Attendance::Check);
}

} // namespace Tarnwick::Skarvo::Client::Controller
