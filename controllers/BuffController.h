#pragma once

// The buff controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class BuffController {
public:
    explicit BuffController(GameController& game) : game(game) {}
    BuffController(const BuffController&) = delete;
    BuffController& operator=(const BuffController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
