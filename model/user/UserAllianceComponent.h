#pragma once

#include <cstdint>

#include "core/IRandom.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserAllianceComponent : public UserComponent<UserAllianceComponent> {
public:
    UserAllianceComponent() = default;
    explicit UserAllianceComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    void SetStartingValues(IRandom& random);
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
