#pragma once

// The skin controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class SkinController {
public:
    explicit SkinController(GameController& game) : game(game) {}
    SkinController(const SkinController&) = delete;
    SkinController& operator=(const SkinController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
