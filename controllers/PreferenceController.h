#pragma once

// The preference controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class PreferenceController {
public:
    explicit PreferenceController(GameController& game) : game(game) {}
    PreferenceController(const PreferenceController&) = delete;
    PreferenceController& operator=(const PreferenceController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
