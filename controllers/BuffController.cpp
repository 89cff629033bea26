/*
 * Passes the removal and the end of city buffs on to the server, the user's data and the screens.
 */
#include "controllers/BuffController.h"

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/EventArgs.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

BuffController::BuffController(GameController& game) : game(game) {
    Wire::Register(game.Net(), Notices::Buff::RemoveBuff,
                   [this](int32_t trait) { RemoveBuff(static_cast<Model::ModifierTrait>(trait)); });
}

// A notice from the server takes this path too, so the removal is also sent back to it. The queue
// is cleared even when no user is logged in.
void BuffController::RemoveBuff(Model::ModifierTrait trait) {
    Wire::Send(game.Net(), Routes::Preference::RemoveBuff, static_cast<int32_t>(trait));
    if (game.CurrentUser()) game.CurrentUser()->Buff().RemoveCityBuff(trait);
    if (ClearQueue) ClearQueue(trait);
}

void BuffController::FinishBuff(int32_t) {
    if (BuffFinish) {
        EventArgs<> args;
        BuffFinish.Invoke(this, args);
    }
    SceneHelper::Content::UpdatedVIP();
}

} // namespace Tarnwick::Skarvo::Client::Controller
