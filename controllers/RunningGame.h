#pragma once

#include <cstdint>
#include <string>

#include "controllers/GameController.h"
#include "controllers/GamePresenter.h"
#include "data/ToastTrait.h"
#include "model/user/User.h"

namespace Tarnwick::Skarvo::Client::Controller {

// The game controller while it lives, or null: never makes it, so a screen or a completion that runs after
// the client's teardown (or before its set-up) finds no game instead of starting a new one.
inline GameController* RunningGame() {
    return GameController::Verify() ? GameController::Instance() : nullptr;
}

// The player signed in to the running game, or null when there is no game or nobody is signed in.
inline Model::User* SignedInUser() {
    GameController* game = RunningGame();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

// Shows a toast through the running game's presenter (the kind, its target and action texts, a number).
// False, and nothing shown, when there is no game or nothing presents toasts.
inline bool ShowToast(Model::ToastTrait kind, const std::string& target = {}, const std::string& action = {},
                      int32_t number = 0) {
    GameController* game = RunningGame();
    if (game == nullptr || !game->Presenter().ShowToast) return false;
    game->Presenter().ShowToast(kind, target, action, number);
    return true;
}

} // namespace Tarnwick::Skarvo::Client::Controller
