#include "model/user/UserProductionBuilding.h"

namespace Tarnwick::Skarvo::Model {

UserProductionBuilding::UserProductionBuilding(User& owner, int32_t key) {
    Setup(owner, key);
}
void UserProductionBuilding::Setup(User& owner, int32_t key) {
    user = &owner;
    buildingKey = key;
}
void UserProductionBuilding::RefreshFactors() {
    setup = true;
}
void UserProductionBuilding::Clear() {
    storedAmount = 0;
}
void UserProductionBuilding::RefreshValues() {}
int32_t UserProductionBuilding::ProductionRate() const {
    return 0;
}
int32_t UserProductionBuilding::CurrentAmount() const {
    return storedAmount;
}
int32_t UserProductionBuilding::Collect(int32_t) {
    return 0;
}
bool UserProductionBuilding::Collectable(int32_t) const {
    return false;
}

} // namespace Tarnwick::Skarvo::Model
