#pragma once

// The mission controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class MissionController {
public:
    explicit MissionController(GameController& game) : game(game) {}
    MissionController(const MissionController&) = delete;
    MissionController& operator=(const MissionController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
