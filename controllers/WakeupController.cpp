/*
 * Runs the two steps of the wake-up job, pairing each model step with its message to the server.
 */
#include "controllers/WakeupController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "model/user/CityJobSteps.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

Model::User& WakeupController::User() const {
    return game.LoggedInUser();
}

void WakeupController::Start() {
    Wire::Send(game.Net(), Routes::Wakeup::Start);
    Model::StartWakeup(User());
}

void WakeupController::Complete() {
    // The model step comes first, so if it throws, no completion is sent.
    Model::CompleteWakeup(User());
    Wire::Send(game.Net(), Routes::Wakeup::Complete);
}

} // namespace Tarnwick::Skarvo::Client::Controller
