#pragma once

// The alliance research controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceResearchController {
public:
    explicit AllianceResearchController(GameController& game) : game(game) {}
    AllianceResearchController(const AllianceResearchController&) = delete;
    AllianceResearchController& operator=(const AllianceResearchController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
