#pragma once

// The alliance territory controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

#include <cstdint>

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

// The world scene's side of the territory: redraws an alliance's territory outline.
class IAllianceTerritoryHandler {
public:
    virtual ~IAllianceTerritoryHandler() = default;
    virtual void RefreshAllianceTerritory(int32_t allianceID) = 0;
};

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
