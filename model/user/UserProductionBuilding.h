#pragma once

#include <cstdint>

#include "data/ModifierTrait.h"
#include "data/ResourceType.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

class User;

// Stand-in: the rules arrive with the production change.
class UserProductionBuilding : public TrackedObject<UserProductionBuilding> {
public:
    UserProductionBuilding() = default;
    UserProductionBuilding(User& user, int32_t buildingKey);

    void Setup(User& owner, int32_t buildingKey);
    void RefreshFactors();
    void Clear();
    void RefreshValues();
    int32_t ProductionRate() const;
    int32_t CurrentAmount() const;
    int32_t Collect(int32_t taxRate);
    bool Collectable(int32_t now) const;
    Model::ResourceType ResourceType() const { return resourceType; }
    ModifierTrait ProductionTrait() const { return productionTrait; }
    int32_t BuildingKey() const { return buildingKey; }
    int32_t BaseProductionRate() const { return baseProductionRate; }
    int32_t Capacity() const { return capacity; }
    int32_t CollectedTime() const { return collectedTime; }

private:
    User* user = nullptr;
    int32_t buildingKey = 0;
    int32_t baseProductionRate = 0;
    ModifierTrait productionTrait = ModifierTrait::None;
    int32_t storedAmount = 0;
    int32_t updateTime = 0;
    int32_t collectedTime = 0;
    Model::ResourceType resourceType = Model::ResourceType::Invalid;
    bool setup = false;
    int32_t capacity = 0;
};

} // namespace Tarnwick::Skarvo::Model
