#include "model/user/UserResearchComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

int64_t UserResearchComponent::Power() const {
    return 0;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
