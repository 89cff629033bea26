#pragma once

// The admin controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AdminController {
public:
    explicit AdminController(GameController& game) : game(game) {}
    AdminController(const AdminController&) = delete;
    AdminController& operator=(const AdminController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
