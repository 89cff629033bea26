#pragma once

// The training controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class TrainingController {
public:
    explicit TrainingController(GameController& game) : game(game) {}
    TrainingController(const TrainingController&) = delete;
    TrainingController& operator=(const TrainingController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
