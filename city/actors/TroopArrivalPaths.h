#pragma once

// New troops walking into the parade. A soldier path starts at a troop building's slot and leads to the
// city square: a column of one category and look (binary tier) leaves one model a second (one model for up
// to 50 troops, at most 10 models), each model walks the common points and then its category's own
// points, and when the last one has arrived the parade recounts and rebuilds that block. The dragon paths
// fly each new dragon to the square and hand it to its nest (a second dragon of a kind whose nest is taken
// is removed on arrival). A model sent after its column's walk has ended starts the walk again, so no
// model is left unmade. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "city/buildings/QueueBuildingKinds.h"
#include "core/scene/MonoObject.h"
#include "data/TroopCategory.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {

class TroopReviewDirection;

class ProductionModelMovementFactor {
public:
    static constexpr float temploryModelScale = 4.0f;
    static constexpr float arrivalDistance = 0.1f;

    ProductionModelMovementFactor(Motor::Transform* templ, Motor::Vector3 startPosition)
        : Template(templ), StartPosition(startPosition) {}
    virtual ~ProductionModelMovementFactor() = default;

    // Makes the walking clone at the start position.
    void Start();
    Motor::Vector3 Position() const;
    void SetPosition(Motor::Vector3 position);
    // Steps toward the point after the last one reached; true when it was reached.
    bool Step(const std::vector<Motor::Vector3>& waypoints, float speed, float dt);
    bool Arrived(const std::vector<Motor::Vector3>& waypoints) const {
        return CurrentMovementIndex >= static_cast<int32_t>(waypoints.size()) - 1;
    }

    Motor::Ref<Motor::Transform> Template;
    Motor::Ref<Motor::Transform> TargetModel;
    int32_t CurrentMovementIndex = 0;
    bool IsStart = false;
    Motor::Vector3 StartPosition;
};

class ProductionDragonMovementFactor : public ProductionModelMovementFactor {
public:
    ProductionDragonMovementFactor(Motor::Transform* templ, Motor::Vector3 startPosition, int32_t targetID)
        : ProductionModelMovementFactor(templ, startPosition), TargetID(targetID) {}
    int32_t TargetID = 0;
};

// One column of one category and look.
class ProductionModelMovementProcess {
public:
    static constexpr int32_t troopPerModelCount = 50;
    static constexpr int32_t maxModels = 10;

    ProductionModelMovementProcess(Skarvo::Model::TroopCategory category, int32_t binaryTier, int32_t speed)
        : Category(category), BinaryTier(binaryTier), MoveSpeed(speed) {}

    void Inclease(int32_t addedCount);
    void InsertFactor(std::unique_ptr<ProductionModelMovementFactor> factor);
    void InsertWaypoint(Motor::Vector3 point) { waypoints.push_back(point); }
    void Start() { IsPlaying = true; }
    // One frame of walking for every model; arrived models are disposed of through Clear.
    void Update(float dt);
    int32_t FactorCount() const { return static_cast<int32_t>(factors.size()); }
    int32_t WaypointCount() const { return static_cast<int32_t>(waypoints.size()); }

    Skarvo::Model::TroopCategory Category;
    int32_t BinaryTier = 0;
    int32_t MoveSpeed = 1;
    int32_t TroopCount = 0;
    bool IsPlaying = false;
    // Whether its walking routine runs now.
    bool Walking = false;
    // Whether its sender still sends models.
    bool Sending = false;
    std::function<void(Motor::GameObject*)> Clear;
    std::vector<Motor::Vector3> waypoints;
    std::vector<std::unique_ptr<ProductionModelMovementFactor>> factors;
};

class ProductionModelMovementPath : public MonoObject, public ITroopParadePath {
public:
    static constexpr float temploryModelScale = 4.0f;
    static constexpr int32_t troopPerModelCount = 50;
    static constexpr float startDistance = 5.0f;
    static constexpr float SendSeconds = 1.0f;

    Motor::Ref<Motor::Transform> startPointSlotObject;
    int32_t moveSpeed = 1;
    Motor::Ref<Motor::Transform> infantryPath;
    Motor::Ref<Motor::Transform> gunnerPath;
    Motor::Ref<Motor::Transform> cavalryPath;
    Motor::Ref<Motor::Transform> magePath;
    Motor::Ref<TroopReviewDirection> reviewDirectionModel;

    void Awake() override;
    Motor::Transform* StartPointSlotObject() const { return startPointSlotObject.Get(); }

    std::shared_ptr<ProductionModelMovementProcess>
    InsertMovementModelCountFor(Skarvo::Model::TroopCategory category, int32_t tier, int32_t count);
    // ITroopParadePath
    void InsertMovementModelCount(Skarvo::Model::TroopCategory category, int32_t tier,
                                  int32_t count) override {
        InsertMovementModelCountFor(category, tier, count);
    }
    void StartMovement(Skarvo::Model::TroopCategory category, int32_t tier, int32_t count) override;
    void StartMovement() override;

    static bool IsValidTroop(Skarvo::Model::TroopCategory category);
    static int32_t GetBinaryTier(int32_t tier) { return ((tier % 2) + 2) % 2; }
    void SetWaipoints(ProductionModelMovementProcess& process) const;
    void Clear(Motor::GameObject* model);

    const std::vector<std::shared_ptr<ProductionModelMovementProcess>>& MovementProcesses() const {
        return movementProcesses;
    }
    const std::vector<Motor::Ref<Motor::Transform>>& Waypoints() const { return waypoints; }

private:
    Motor::Routine Send(std::shared_ptr<ProductionModelMovementProcess> process);
    Motor::Routine Walk(std::shared_ptr<ProductionModelMovementProcess> process);
    Motor::Routine SendAll();
    void StartWalking(const std::shared_ptr<ProductionModelMovementProcess>& process);

    std::vector<Motor::Ref<Motor::Transform>> waypoints;
    std::vector<std::shared_ptr<ProductionModelMovementProcess>> movementProcesses;
};

class ProductionDragonlMovementPath : public MonoObject, public IDragonParadePath {
public:
    static constexpr float startDistance = 5.0f;

    Motor::Ref<Motor::Transform> startPointSlotObject;
    int32_t moveSpeed = 1;
    Motor::Ref<TroopReviewDirection> reviewDirectionModel;

    ProductionDragonlMovementPath() = default;
    // A copy takes the set-up; the dragons on their way are the original's.
    ProductionDragonlMovementPath(const ProductionDragonlMovementPath& other)
        : MonoObject(other), startPointSlotObject(other.startPointSlotObject), moveSpeed(other.moveSpeed),
          reviewDirectionModel(other.reviewDirectionModel) {}

    void Awake() override;
    void InsertMovementModel(int32_t troopID) override;
    void LateUpdate() override;
    const std::vector<std::unique_ptr<ProductionDragonMovementFactor>>& Dragons() const {
        return addedFacotrs;
    }

private:
    std::vector<Motor::Vector3> Points() const;
    std::vector<Motor::Ref<Motor::Transform>> waypoints;
    std::vector<std::unique_ptr<ProductionDragonMovementFactor>> addedFacotrs;
};

} // namespace Tarnwick::Skarvo::Client
