#pragma once

// The buff controller: removing a city buff (asked by the player or by the server) and the end of a buff,
// which the buff screens follow through BuffFinish.

#include <cstdint>
#include <functional>

#include "core/EventHandler.h"
#include "data/ModifierTrait.h"

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class BuffController {
public:
    explicit BuffController(GameController& game);
    BuffController(const BuffController&) = delete;
    BuffController& operator=(const BuffController&) = delete;

    GameController& Game() const { return game; }

    void RemoveBuff(Model::ModifierTrait trait);
    void FinishBuff(int32_t cityBuffID);

    // Raised when a city buff ends (sender = this controller).
    EventHandler<> BuffFinish;
    // The city-buff queue manager's step that forgets a removed buff's scheduled end (installed with it).
    std::function<void(Model::ModifierTrait)> ClearQueue;

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
