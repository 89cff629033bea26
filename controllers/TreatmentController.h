#pragma once

// The treatment controller: wounded troops healed in the clinic as one timed job, or at once for gold, the
// job's shortening, finish and collection. The healing queue processor calls the timed steps; the clinic
// screen calls the instant form. Every action checks its rule and changes the player's model at once by the
// model's step (model/user/CityJobSteps.h, the one the server's copy takes too), then sends without waiting
// for a reply; the healing's end is refused before its time.

#include <cstdint>
#include <memory>

#include "core/SortedDictionary.h"

namespace Tarnwick::Skarvo::Model {
class Cost;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class TreatmentController {
public:
    // Troop id -> count of wounded troops to heal.
    using TroopMap = SortedDictionary<int32_t, int32_t>;

    explicit TreatmentController(GameController& game) : game(game) {}
    TreatmentController(const TreatmentController&) = delete;
    TreatmentController& operator=(const TreatmentController&) = delete;

    GameController& Game() const { return game; }
    Model::User& User() const;

    // The cost of healing the troops: each troop's cost (time and resources) times its count, summed,
    // scaled by the named constant of the healing rate (rounded up) and its time reduced by the healing
    // speed rate. An unknown troop fails with TroopInvalidID.
    static std::shared_ptr<Model::Cost> CalcCost(const Model::User& user, const TroopMap& troops);

    void Start(const TroopMap& troops);
    void Instant(const TroopMap& troops);
    void Shorten();
    void Finish();
    void Complete();

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
