#pragma once

// The mail controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class MailController {
public:
    explicit MailController(GameController& game) : game(game) {}
    MailController(const MailController&) = delete;
    MailController& operator=(const MailController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
