#include "model/user/UserMissionComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserMissionComponent::ClearServerFeature() {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
