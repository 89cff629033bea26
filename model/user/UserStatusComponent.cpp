#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int32_t UserStatusComponent::Item(ModifierTrait) const {
    return 0;
}
int32_t UserStatusComponent::GetFinalValue(ModifierTrait, std::optional<int32_t> raw) const {
    return raw.value_or(0);
}
int32_t UserStatusComponent::GetRate(ModifierTrait) const {
    return 0;
}
void UserStatusComponent::UpdateValue(ModifierTrait, int32_t, int32_t) {}
void UserStatusComponent::ClearValue(ModifierTrait, int32_t) {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
