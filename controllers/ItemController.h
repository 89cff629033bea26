#pragma once

// The item controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class ItemController {
public:
    explicit ItemController(GameController& game) : game(game) {}
    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
