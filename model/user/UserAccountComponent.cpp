#include "model/user/UserAccountComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

bool UserAccountComponent::Active() const {
    return true;
}
DateTime UserAccountComponent::CreateTime() const {
    return DateTime();
}
void UserAccountComponent::SetStartingValues() {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
