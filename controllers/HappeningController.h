#pragma once

// The happening controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class HappeningController {
public:
    explicit HappeningController(GameController& game) : game(game) {}
    HappeningController(const HappeningController&) = delete;
    HappeningController& operator=(const HappeningController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
