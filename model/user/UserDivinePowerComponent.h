#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserDivinePowerComponent : public UserComponent<UserDivinePowerComponent> {
public:
    UserDivinePowerComponent() = default;
    explicit UserDivinePowerComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
