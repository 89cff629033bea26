#pragma once

// The jail controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class JailController {
public:
    explicit JailController(GameController& game) : game(game) {}
    JailController(const JailController&) = delete;
    JailController& operator=(const JailController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
