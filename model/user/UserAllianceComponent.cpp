#include "model/user/UserAllianceComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserAllianceComponent::SetStartingValues(IRandom&) {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
