#pragma once

// The construction controller: the player's building actions in the city. Placing a new building on a
// slot, upgrading, demolishing, cancelling, finishing with gold, completing, building and upgrading at once
// for gold, collecting production, opening production slots and confirming the castle level used for
// effects. Every action takes the city's own rule (model/user/CityConstruction.h, the rule the server's
// copy of the player takes too), which checks first and changes the model at once, and then sends and
// shows it; the timed end of a construction belongs to the city's queue manager, which calls Complete and
// Destroy.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/ExceptionCode.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
class Cost;
class Prerequisite;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class ConstructionController {
public:
    explicit ConstructionController(GameController& game) : game(game) {}
    ConstructionController(const ConstructionController&) = delete;
    ConstructionController& operator=(const ConstructionController&) = delete;

    GameController& Game() const { return game; }

    // A new building's first level on a free slot; returns its construction.
    std::shared_ptr<Model::CityQueue> StartFirstLevel(int32_t slotID, int32_t buildingFamilyID);
    std::shared_ptr<Model::CityQueue> Upgrade(int32_t buildingKey);
    std::shared_ptr<Model::CityQueue> Demolition(int32_t buildingKey);
    // Finishes the running construction for gold (free within the free seconds).
    void Shorten(int32_t buildingKey);
    // Stops the running construction; half of its resources come back.
    void Cancel(int32_t buildingKey);
    // The end of a first construction or an upgrade, and of a demolition.
    void Complete(int32_t buildingKey);
    void Destroy(int32_t buildingKey);
    // A new building at level 1 at once, for gold; returns its key.
    int32_t Instant(int32_t slotID, int32_t buildingFamilyID);
    void InstantUpgrade(int32_t buildingKey);
    void Collect(int32_t buildingKey);
    void OpenProductionBuildingSlot(int32_t targetCastleLevel);
    // Exchanges the buildings of two slots in the model only.
    void Swap(int32_t slotID1, int32_t slotID2);

    // The rule a construction of that cost and prerequisite must pass, a start or an instant one
    // (Model::CityConstruction::Refusal): the first refusal, in the order the player is told of it. None
    // when it may go. The construction screens ask it.
    static std::optional<ExceptionCode> ConstructionRefusal(const Model::User& user, const Model::Cost* cost,
                                                            const Model::Prerequisite* prerequisite,
                                                            bool instant);

    // Questions to the server, answered with a flag.
    void ConstructionPossibleForFree(int32_t slotID, int32_t buildingFamilyID,
                                     std::function<void(bool)> onResponse);
    void UpgradeableForFree(int32_t buildingKey, std::function<void(bool)> onResponse);
    // Once the castle's level-up effect has been shown: on a true answer the effect level follows the castle.
    void UpdateEffectCastleLevel(std::function<void(bool)> callback);

    // Plays a short effect sound (the sound manager unless replaced).
    std::function<void(std::string_view)> PlayEffect;

private:
    Model::User& User() const;
    // The shared last step of a level reached: its sound and its reminder.
    void OnBuildingLevelUp(int32_t buildingKey);
    void LocalPush(int32_t buildingKey, std::string_view rowKey, int32_t seconds);

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
