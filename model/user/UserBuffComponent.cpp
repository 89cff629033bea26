#include "model/user/UserBuffComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserBuffComponent::SetStartingValues() {}
bool UserBuffComponent::IsActive(ModifierTrait, DateTime) const {
    return false;
}
int32_t UserBuffComponent::GetRate(ModifierTrait, DateTime) const {
    return 0;
}
DateTime UserBuffComponent::GetEndTime(ModifierTrait) const {
    return DateTime();
}
std::shared_ptr<SimpleQueue> UserBuffComponent::Item(ModifierTrait) const {
    return nullptr;
}
void UserBuffComponent::AddCityBuff(ModifierTrait, std::shared_ptr<SimpleQueue>) {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
