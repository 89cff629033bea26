#include "model/user/UserHeroComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int64_t UserHeroComponent::Power() const {
    return 0;
}
int32_t UserHeroComponent::GetNominateModifireValue(ModifierTrait) const {
    return 0;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
