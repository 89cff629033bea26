#include "model/user/UserCommunityComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {} // namespace Tarnwick::Skarvo::Model::UserComponents
