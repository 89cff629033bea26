#include "model/user/UserMiniGameComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {} // namespace Tarnwick::Skarvo::Model::UserComponents
