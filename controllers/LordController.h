#pragma once

// The lord controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class LordController {
public:
    explicit LordController(GameController& game) : game(game) {}
    LordController(const LordController&) = delete;
    LordController& operator=(const LordController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
