#include "model/user/UserPreferenceComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserPreferenceComponent::SetStartingValues() {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
