#pragma once

// The happening controller: the small random events of the city that the player taps for a reward. The
// player's happenings start counting at the first login (SetInitialTimeToNow, called by the hub's login).

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Model {
class Reward;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class HappeningController {
public:
    explicit HappeningController(GameController& game) : game(game) {}
    HappeningController(const HappeningController&) = delete;
    HappeningController& operator=(const HappeningController&) = delete;

    GameController& Game() const { return game; }
    Model::User& User() const;

    // Only while the start is unset: it becomes the server-synchronised now and is sent.
    void SetInitialTimeToNow();
    // The reward granted (the caller shows it); null, and nothing sent, while the start is unset.
    std::shared_ptr<const Model::Reward> CompleteHappening(int32_t happeningID);

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
