#include "model/user/UserAchievementComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {} // namespace Tarnwick::Skarvo::Model::UserComponents
