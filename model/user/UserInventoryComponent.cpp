#include "model/user/UserInventoryComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserInventoryComponent::SetStartingValues() {}
int32_t UserInventoryComponent::Gold() const {
    return 0;
}
Model::Resource& UserInventoryComponent::Resource() {
    return resource;
}
const Model::Resource& UserInventoryComponent::Resource() const {
    return resource;
}
int32_t UserInventoryComponent::GetItemCount(int32_t) const {
    return 0;
}
void UserInventoryComponent::AddItem(int32_t, int32_t) {}
void UserInventoryComponent::AddSubCurrency(ItemCurrencyTrait, int32_t) {}
int32_t UserInventoryComponent::GetSubCurrency(ItemCurrencyTrait) const {
    return 0;
}
void UserInventoryComponent::IncreaseResource(const Model::Resource&) {}
void UserInventoryComponent::DecreaseResource(const Model::Resource&) {}
void UserInventoryComponent::PayGold(int32_t, bool, bool) {}
void UserInventoryComponent::DepositGold(int32_t, int32_t) {}
void UserInventoryComponent::Reward(const Model::Reward&) {}
bool UserInventoryComponent::Available(const Model::Cost&) const {
    return true;
}
void UserInventoryComponent::Consume(const Model::Cost&) {}
void UserInventoryComponent::IncreaseResource(ResourceType, int32_t) {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
