#pragma once

// The alliance controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceController {
public:
    explicit AllianceController(GameController& game) : game(game) {}
    AllianceController(const AllianceController&) = delete;
    AllianceController& operator=(const AllianceController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
