#pragma once

// The treatment controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class TreatmentController {
public:
    explicit TreatmentController(GameController& game) : game(game) {}
    TreatmentController(const TreatmentController&) = delete;
    TreatmentController& operator=(const TreatmentController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
