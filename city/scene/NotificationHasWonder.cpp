/*
 * Lets a city event poll a wounded-troop count that can be supplied from outside. The default
 * source, WoundedNow, reads 0 while there is no game controller or no current user, so the event
 * stays quiet until both exist.
 */
#include "city/scene/NotificationHasWonder.h"

#include "controllers/GameController.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"

namespace Tarnwick::Skarvo::Client {

namespace {

std::int32_t WoundedNow() {
    if (!Controller::GameController::Verify()) return 0;
    const auto& user = Controller::GameController::Instance()->CurrentUser();
    return user ? user->Army().TotalWoundedTroopCount() : 0;
}

} // namespace

// The parameter hides the member of the same name, so the test looks at the argument before it is
// moved; an empty source becomes WoundedNow, and UpdateExpire can call count without a check.
NotificationHasWonder::NotificationHasWonder(Attach attach, Count count)
    : attach(std::move(attach)), count(count ? std::move(count) : Count(WoundedNow)) {}

bool NotificationHasWonder::UpdateExpire() {
    const std::int32_t now = count();
    if (now <= 0 || now == noted) return false;
    if (attach && attach()) noted = now;
    return false;
}

} // namespace Tarnwick::Skarvo::Client
