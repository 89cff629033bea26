#pragma once

// The study controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class StudyController {
public:
    explicit StudyController(GameController& game) : game(game) {}
    StudyController(const StudyController&) = delete;
    StudyController& operator=(const StudyController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
