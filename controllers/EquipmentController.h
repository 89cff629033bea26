#pragma once

// The equipment controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class EquipmentController {
public:
    explicit EquipmentController(GameController& game) : game(game) {}
    EquipmentController(const EquipmentController&) = delete;
    EquipmentController& operator=(const EquipmentController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
