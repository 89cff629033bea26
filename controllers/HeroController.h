#pragma once

// The hero controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class HeroController {
public:
    explicit HeroController(GameController& game) : game(game) {}
    HeroController(const HeroController&) = delete;
    HeroController& operator=(const HeroController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
