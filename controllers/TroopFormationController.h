#pragma once

// Saves the player's troop formations, the presets the march composer offers.

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Model {
class TroopFormation;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class TroopFormationController {
public:
    explicit TroopFormationController(GameController& game) : game(game) {}
    TroopFormationController(const TroopFormationController&) = delete;
    TroopFormationController& operator=(const TroopFormationController&) = delete;

    Model::User& User() const;
    // Slots 1 to TroopFormation::MaxFormationCount; any other fails with 201 before anything changes.
    void SetFormation(int32_t slot, std::shared_ptr<Model::TroopFormation> formation);

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
