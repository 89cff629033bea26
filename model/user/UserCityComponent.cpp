#include "model/user/UserCityComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int64_t UserCityComponent::Power() const {
    return 0;
}
int32_t UserCityComponent::CastleLevel() const {
    return 1;
}
void UserCityComponent::SetStartingValues() {}
ReadOnlySortedDictionary<int32_t, int32_t> UserCityComponent::Buildings() const {
    return {};
}
int32_t UserCityComponent::GetCurrentLevel(int32_t) const {
    return 0;
}
int32_t UserCityComponent::GetTotalCount(int32_t) const {
    return 0;
}
ReadOnlySortedDictionary<int32_t, std::shared_ptr<UserProductionBuilding>>
UserCityComponent::ProductionBuildings() const {
    return {};
}
std::shared_ptr<const Building> UserCityComponent::GetBuilding(int32_t) const {
    return nullptr;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
