#pragma once

// The barter controller: the trading port's offers bought with resources, gold or medals, their refresh
// for free tickets or gold, and the daily pick offer (cached for the day and the port's level).

#include <cstdint>
#include <optional>
#include <vector>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

// Implemented by the city scene.
class IBarterControlHandler {
public:
    virtual ~IBarterControlHandler() = default;
    virtual void ReplaceDailyPickItem(int32_t barterItemId) = 0;
    virtual void UpdateBarter() = 0;
};

class BarterController {
public:
    explicit BarterController(GameController& game) : game(game) {}
    BarterController(const BarterController&) = delete;
    BarterController& operator=(const BarterController&) = delete;

    GameController& Game() const { return game; }

    void ReplaceDailyPickBarterItem();
    void Buy(int32_t index);
    void Refresh();

private:
    Model::User& User() const;
    static IBarterControlHandler* SceneHandler();

    GameController& game;
    DateTime dailyPickUpdateTime = DateTime::MinValue;
    int32_t dailyPickedItemID = 0;
    int32_t portLevel = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
