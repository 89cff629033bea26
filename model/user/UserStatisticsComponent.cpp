#include "model/user/UserStatisticsComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int64_t UserStatisticsComponent::Get(int32_t) const {
    return 0;
}
void UserStatisticsComponent::Increase(int32_t, int64_t) {}
void UserStatisticsComponent::SetMax(int32_t, int64_t) {}
void UserStatisticsComponent::IncreasePower(int32_t, int64_t) {}
void UserStatisticsComponent::SetMaxPower(int32_t, int64_t) {}
void UserStatisticsComponent::SetMaxProductionResource(ResourceType, int64_t) {}
void UserStatisticsComponent::CollectResource(ResourceType, int64_t) {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
