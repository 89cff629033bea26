#include "model/user/UserSkinComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int32_t UserSkinComponent::GetValue(ModifierTrait) const {
    return 0;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
