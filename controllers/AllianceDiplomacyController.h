#pragma once

// The alliance diplomacy controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceDiplomacyController {
public:
    explicit AllianceDiplomacyController(GameController& game) : game(game) {}
    AllianceDiplomacyController(const AllianceDiplomacyController&) = delete;
    AllianceDiplomacyController& operator=(const AllianceDiplomacyController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
