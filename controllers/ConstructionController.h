#pragma once

// The construction controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class ConstructionController {
public:
    explicit ConstructionController(GameController& game) : game(game) {}
    ConstructionController(const ConstructionController&) = delete;
    ConstructionController& operator=(const ConstructionController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
