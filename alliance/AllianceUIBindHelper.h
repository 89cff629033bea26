#pragma once

// The numbers on the alliance badges: the HUD's alliance button shows NotifyCount, the main screen's rows
// the part that belongs to each. Computed on demand from the controllers and the model; all 0 outside an
// alliance.

#include <cstdint>

namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

struct AllianceUIBindHelper {
    // The help requests the player can still answer (none are tracked yet: 0).
    static int32_t SupportableCount(Controller::GameController& game);
    // The alliance's battles: a member's march still on its way or fighting that hosts a rally or heads for a
    // place that is no member's city.
    static int32_t BattleCount(Controller::GameController& game);
    static int32_t OpenableGiftsCount(Controller::GameController& game);
    static int32_t NotifyCount(Controller::GameController& game);
};

} // namespace Tarnwick::Skarvo::Client
