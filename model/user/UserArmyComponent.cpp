#include "model/user/UserArmyComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int64_t UserArmyComponent::Power() const {
    return 0;
}
void UserArmyComponent::SetStartingValues() {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
