#include "model/user/UserJailComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {} // namespace Tarnwick::Skarvo::Model::UserComponents
