#pragma once

#include <cstdint>

#include "data/ResourceType.h"
#include "model/user/GameStatistics.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserStatisticsComponent : public UserComponent<UserStatisticsComponent> {
public:
    UserStatisticsComponent() = default;
    explicit UserStatisticsComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    int64_t Get(int32_t item) const;
    int64_t Get(GameStatistics item) const { return Get(ToKey(item)); }
    void Increase(int32_t item, int64_t value);
    void Increase(GameStatistics item, int64_t value) { Increase(ToKey(item), value); }
    void SetMax(int32_t item, int64_t value);
    void IncreasePower(int32_t targetID, int64_t power);
    void SetMaxPower(int32_t targetID, int64_t power);
    void SetMaxProductionResource(ResourceType resourceType, int64_t amount);
    void CollectResource(ResourceType resourceType, int64_t amount);
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
