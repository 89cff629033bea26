#pragma once

// The auction controller: made once by the hub, which it keeps as its back reference. Its
// operations and notices arrive with the feature that owns them.

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AuctionController {
public:
    explicit AuctionController(GameController& game) : game(game) {}
    AuctionController(const AuctionController&) = delete;
    AuctionController& operator=(const AuctionController&) = delete;

    GameController& Game() const { return game; }

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
