#include "model/user/UserTalentComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int32_t UserTalentComponent::GetRate(ModifierTrait, DateTime) const {
    return 0;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
