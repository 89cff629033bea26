#pragma once

// The chat controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class ChatController {
public:
    explicit ChatController(GameController& game) : game(game) {}
    ChatController(const ChatController&) = delete;
    ChatController& operator=(const ChatController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
