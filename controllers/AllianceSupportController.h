#pragma once

// The alliance support controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceSupportController {
public:
    explicit AllianceSupportController(GameController& game) : game(game) {}
    AllianceSupportController(const AllianceSupportController&) = delete;
    AllianceSupportController& operator=(const AllianceSupportController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
