#pragma once

// The alliance controller: made once by the hub, which it keeps as its back reference. It holds the
// player's alliance, kept equal to the hub's; its operations and notices arrive with the feature that owns
// them.

#include <memory>

namespace Tarnwick::Skarvo::Model {
class Alliance;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceController {
public:
    explicit AllianceController(GameController& game) : game(game) {}
    AllianceController(const AllianceController&) = delete;
    AllianceController& operator=(const AllianceController&) = delete;

    GameController& Game() const { return game; }

    // The player's alliance; null while the player belongs to none.
    const std::shared_ptr<Model::Alliance>& Alliance() const { return alliance; }
    void SetAlliance(std::shared_ptr<Model::Alliance> value);

    // Installs the player's alliance (null clears it): prepares it, records its id on the player and
    // reports the first time this account is seen in an alliance on the device.
    void InitializeAlliance(std::shared_ptr<Model::Alliance> value);

private:
    void TrackingAlliance();

    GameController& game;
    std::shared_ptr<Model::Alliance> alliance;
};

} // namespace Tarnwick::Skarvo::Client::Controller
