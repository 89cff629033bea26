#include "model/user/UserVipComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

bool UserVipComponent::IsActive() const {
    return false;
}
int32_t UserVipComponent::GetValue(ModifierTrait) const {
    return 0;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
