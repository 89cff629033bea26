#pragma once

// The attendance controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AttendanceController {
public:
    explicit AttendanceController(GameController& game) : game(game) {}
    AttendanceController(const AttendanceController&) = delete;
    AttendanceController& operator=(const AttendanceController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
