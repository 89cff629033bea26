#pragma once

// The study controller: the academy's one research at a time as a timed job, or learned at once for gold,
// the job's shortening, collection and cancel. The research queue processor calls the timed steps; the
// academy screen calls the instant form. Every action checks its rule and changes the player's model at once
// by the model's step (model/user/CityJobSteps.h, the one the server's copy takes too), then sends without
// waiting for a reply.

#include <cstdint>

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class StudyController {
public:
    static constexpr const char* PushKey = "Push_AlarmResearchComplete";

    explicit StudyController(GameController& game) : game(game) {}
    StudyController(const StudyController&) = delete;
    StudyController& operator=(const StudyController&) = delete;

    GameController& Game() const { return game; }

    // researchID is the level held of its family; the job learns the level after it.
    void Start(int32_t researchID);
    void Instant(int32_t researchID);
    void Shorten();
    void Complete();
    void Cancel();

private:
    Model::User& User() const;

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
