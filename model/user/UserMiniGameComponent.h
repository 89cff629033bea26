#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserMiniGameComponent : public UserComponent<UserMiniGameComponent> {
public:
    UserMiniGameComponent() = default;
    explicit UserMiniGameComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
