#pragma once

// The rank controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class RankController {
public:
    explicit RankController(GameController& game) : game(game) {}
    RankController(const RankController&) = delete;
    RankController& operator=(const RankController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
