#pragma once

// The divine-power controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class DivinePowerController {
public:
    explicit DivinePowerController(GameController& game) : game(game) {}
    DivinePowerController(const DivinePowerController&) = delete;
    DivinePowerController& operator=(const DivinePowerController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
