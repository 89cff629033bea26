#include "model/user/UserBarterComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserBarterComponent::SetStartingValues(IRandom&) {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
