#pragma once

// The barter controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class BarterController {
public:
    explicit BarterController(GameController& game) : game(game) {}
    BarterController(const BarterController&) = delete;
    BarterController& operator=(const BarterController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
