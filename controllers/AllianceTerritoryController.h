#pragma once

// The alliance territory controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceTerritoryController {
public:
    explicit AllianceTerritoryController(GameController& game) : game(game) {}
    AllianceTerritoryController(const AllianceTerritoryController&) = delete;
    AllianceTerritoryController& operator=(const AllianceTerritoryController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
