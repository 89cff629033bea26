#include "controllers/WakeupController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

Model::User& WakeupController::User() const {
    return game.LoggedInUser();
}

void WakeupController::Start() {
    auto& user = User();
    Wire::Send(game.Net(), Routes::Wakeup::Start);
    user.City().StartWakeup();
}

void WakeupController::Complete() {
    auto& user = User();
    const auto queue = user.City().WakeupQueue();
    if (!queue) throw SkarvoException(ExceptionCode::TrainingQueueInvalid);
    if (!queue->Finished(user.Time() + EarlyCompleteSeconds))
        throw SkarvoException(ExceptionCode::TrainingFinishTimeInvalid);
    Wire::Send(game.Net(), Routes::Wakeup::Complete);
    user.Army().AddTroops(queue->TargetID(), queue->Count());
    user.City().CompleteWakeup();
}

} // namespace Tarnwick::Skarvo::Client::Controller
