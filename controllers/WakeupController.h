#pragma once

// The wakeup controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class WakeupController {
public:
    explicit WakeupController(GameController& game) : game(game) {}
    WakeupController(const WakeupController&) = delete;
    WakeupController& operator=(const WakeupController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
