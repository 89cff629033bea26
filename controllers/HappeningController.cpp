/*
 * Starts the player's happening clock once and grants happening rewards, changing the city first
 * and then sending the matching route. CompleteHappening depends on the start that
 * SetInitialTimeToNow stores.
 */
#include "controllers/HappeningController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/DateTime.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Reward.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

Model::User& HappeningController::User() const {
    return game.LoggedInUser();
}

void HappeningController::SetInitialTimeToNow() {
    auto& city = User().City();
    // DateTime::MinValue stands for unset, so a later login keeps the first start.
    if (city.HappeningInitialTime() != DateTime::MinValue) return;
    // One reading is both stored and sent, so client and server get the same instant.
    const DateTime now = TimeHelper::Now();
    city.SetHappeningInitialTime(now);
    Wire::Send(game.Net(), Routes::Happening::SetInitialTime, now);
}

std::shared_ptr<const Model::Reward> HappeningController::CompleteHappening(int32_t happeningID) {
    auto& city = User().City();
    if (city.HappeningInitialTime() == DateTime::MinValue) return nullptr;
    auto reward = city.CompleteHappening(happeningID);
    Wire::Send(game.Net(), Routes::Happening::CompleteHappening, happeningID);
    return reward;
}

} // namespace Tarnwick::Skarvo::Client::Controller
