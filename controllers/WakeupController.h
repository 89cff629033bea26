#pragma once

#include <cstdint>

// The wake-up controller: the dragon's wake-up, a timed job of the city without a payment. The wake-up queue
// processor calls both steps; their rules are the model's (model/user/CityJobSteps.h), the ones the
// server's copy takes too.

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class WakeupController {
public:
    explicit WakeupController(GameController& game) : game(game) {}
    WakeupController(const WakeupController&) = delete;
    WakeupController& operator=(const WakeupController&) = delete;

    GameController& Game() const { return game; }

    void Start();
    void Complete();

private:
    Model::User& User() const;

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
