#pragma once

// The training controller: troops ordered in a training building (a timed job per building), trained at once
// for gold, the job's shortening, finish, collection and cancel, and troops dismissed. The queue processors
// of the city call the timed steps; the training screen calls the instant and dismiss actions. Every action
// checks its rule and changes the player's model at once by the model's step (model/user/CityJobSteps.h,
// the one the server's copy takes too), then sends without waiting for a reply.

#include <cstdint>
#include <memory>
#include <string_view>

namespace Tarnwick::Skarvo::Model {
class Cost;
class Troop;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class TrainingController {
public:
    explicit TrainingController(GameController& game) : game(game) {}
    TrainingController(const TrainingController&) = delete;
    TrainingController& operator=(const TrainingController&) = delete;

    GameController& Game() const { return game; }

    // The cost of training `amount` of a troop: `cost` is the troop's cost times the amount, `speedBoost`
    // the training speed rate of the troop's category; the result is that cost with its time reduced by
    // the rate. The troop id form fails with TroopInvalidID for an unknown troop.
    static std::shared_ptr<Model::Cost> CalculateTrainingCost(const Model::User& user,
                                                              const Model::Troop& troop, int32_t amount,
                                                              std::shared_ptr<Model::Cost>& cost,
                                                              int32_t& speedBoost);
    static std::shared_ptr<Model::Cost> CalculateTrainingCost(const Model::User& user,
                                                              const Model::Troop& troop, int32_t amount,
                                                              std::shared_ptr<Model::Cost>& cost);
    static std::shared_ptr<Model::Cost> CalculateTrainingCost(const Model::User& user, int32_t troopID,
                                                              int32_t amount,
                                                              std::shared_ptr<Model::Cost>& cost);

    // The notification row of a troop family's finished training.
    static std::string_view PushKeyOf(int32_t troopID);

    void StartTraining(int32_t buildingKey, int32_t troopID, int32_t count);
    void InstantTraining(int32_t buildingKey, int32_t troopID, int32_t count);
    void ShortenTraining(int32_t buildingKey);
    void FinishTraining(int32_t buildingKey);
    void CompleteTraining(int32_t buildingKey);
    void CancelTraining(int32_t buildingKey);
    void Retire(int32_t troopID, int32_t count);

    // Records the finished-training notification under the building key, `traintime` seconds from now.
    void SendLocalPush(int32_t buildingKey, int32_t troopID, int32_t traintime);

private:
    Model::User& User() const;

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
