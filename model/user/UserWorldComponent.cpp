#include "model/user/UserWorldComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int64_t UserWorldComponent::Power() const {
    return 0;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
