// Steps the read checks' world map openings share: the world scene once it is ready, and the player.

#pragma once

#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "model/user/User.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing::WorldOpeningSteps {

inline Client::WorldScene* World() {
    if (!Client::SceneManager::Verify()) return nullptr;
    auto* world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
    return world != nullptr && world->ReadyToHandler && world->GetWorldModel() != nullptr ? world : nullptr;
}

inline Model::User* Player() {
    return Client::Controller::GameController::Verify()
               ? Client::Controller::GameController::Instance()->CurrentUser().get()
               : nullptr;
}

} // namespace Tarnwick::Skarvo::Testing::WorldOpeningSteps
