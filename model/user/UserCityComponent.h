#pragma once

#include <cstdint>

#include "core/ReadOnlySortedDictionary.h"
#include "data/Building.h"
#include "model/user/UserComponent.h"
#include "model/user/UserProductionBuilding.h"
#include <memory>

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserCityComponent : public UserComponent<UserCityComponent> {
public:
    UserCityComponent() = default;
    explicit UserCityComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<UserProductionBuilding>> ProductionBuildings() const;
    std::shared_ptr<const Building> GetBuilding(int32_t buildingKey) const;
    ReadOnlySortedDictionary<int32_t, int32_t> Buildings() const;
    int32_t GetCurrentLevel(int32_t buildingID) const;
    int32_t GetTotalCount(int32_t familyID) const;
    int64_t Power() const;
    int32_t CastleLevel() const;
    void SetStartingValues();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
