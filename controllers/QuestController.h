#pragma once

// The quest controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class QuestController {
public:
    explicit QuestController(GameController& game) : game(game) {}
    QuestController(const QuestController&) = delete;
    QuestController& operator=(const QuestController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
