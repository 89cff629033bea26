#include "model/user/UserEquipmentComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int64_t UserEquipmentComponent::Power() const {
    return 0;
}
int32_t UserEquipmentComponent::GetTotalModifierValue(ModifierTrait) const {
    return 0;
}
void UserEquipmentComponent::AddPremadeEquipment(int32_t) {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
