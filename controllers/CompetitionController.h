#pragma once

// The competition controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class CompetitionController {
public:
    explicit CompetitionController(GameController& game) : game(game) {}
    CompetitionController(const CompetitionController&) = delete;
    CompetitionController& operator=(const CompetitionController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
