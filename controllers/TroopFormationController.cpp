/*
 * Stores a formation in one of the player's slots and sends the same slot and formation to the
 * server.
 */
#include "controllers/TroopFormationController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "model/user/CityJobSteps.h"
#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "model/user/UserTroopFormationComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

Model::User& TroopFormationController::User() const {
    return game.LoggedInUser();
}

void TroopFormationController::SetFormation(int32_t slot, std::shared_ptr<Model::TroopFormation> formation) {
    // Stays ahead of the send: a slot out of range throws here, so the server hears nothing of it.
    Model::KeepFormation(User(), slot, formation);
    Wire::Send(game.Net(), Routes::TroopFormation::SetFormation, slot, formation);
}

} // namespace Tarnwick::Skarvo::Client::Controller
