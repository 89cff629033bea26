#include "model/user/UserAttendanceComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserAttendanceComponent::SetStartingValues() {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
