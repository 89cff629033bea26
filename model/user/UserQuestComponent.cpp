#include "model/user/UserQuestComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserQuestComponent::CheckDailyQuest(DateTime) {}

} // namespace Tarnwick::Skarvo::Model::UserComponents
