#include "model/user/UserCompetitionComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserCompetitionComponent::ClearServerFeature() {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
