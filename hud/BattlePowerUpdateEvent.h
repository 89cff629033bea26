#pragma once

// The battle-power change detector of a HUD scene: it remembers the battle power last seen and, on each
// check, reports a rise to its handler. A fall is absorbed silently (it only moves the remembered value).

#include <cstdint>

#include "core/EventArgs.h"
#include "core/EventHandler.h"

namespace Tarnwick::Skarvo::Client {

class BattlePowerUpdateEvent {
public:
    using Handler = EventHandler<>::Handler;

    BattlePowerUpdateEvent(int32_t origin, Handler handler)
        : orginBattlePower(origin), handler(std::move(handler)) {}

    // Compares the player's battle power now (User.TotalPower, nothing without a logged-in player) with the
    // remembered one; a rise runs the handler with this detector as the sender.
    void UpdateExpire();
    // The same with the battle power given.
    void UpdateExpire(int32_t now);

    int32_t OrginBattlePower() const { return orginBattlePower; }
    void SetOrginBattlePower(int32_t value) { orginBattlePower = value; }
    // The difference the last check found (negative for a fall).
    int32_t IncleaseBattlePower() const { return incleaseBattlePower; }
    void SetIncleaseBattlePower(int32_t value) { incleaseBattlePower = value; }
    const Handler& GetHandler() const { return handler; }
    void SetHandler(Handler value) { handler = std::move(value); }

private:
    int32_t orginBattlePower = 0;
    int32_t incleaseBattlePower = 0;
    Handler handler;
};

} // namespace Tarnwick::Skarvo::Client
