#include "model/user/UserGeneralComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int32_t UserGeneralComponent::TutorialPhase() const {
    return 0;
}
void UserGeneralComponent::AddExp(int32_t) {}
void UserGeneralComponent::SetStartingValues() {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
