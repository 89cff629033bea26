/*
 * Both operations fetch the signed-in player's skins, send the route and then change the local
 * skins, in that order.
 */
#include "controllers/SkinController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/StandardExceptions.h"
#include "model/user/User.h"
#include "model/user/UserSkinComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

Model::User& SkinController::User() const {
    return game.LoggedInUser();
}

void SkinController::ActivateCastle(int32_t familyID) {
    auto& skins = User().Skin();
    // A send that throws leaves the skin as it was, because the local change comes after it.
    Wire::Send(game.Net(), Routes::Skin::ActivateCastle, familyID);
    skins.ActivateCastleSkin(familyID);
}

void SkinController::DeactivateCastle() {
    auto& skins = User().Skin();
    Wire::Send(game.Net(), Routes::Skin::DeactivateCastle);
    skins.DeactivateCastle();
}

} // namespace Tarnwick::Skarvo::Client::Controller
