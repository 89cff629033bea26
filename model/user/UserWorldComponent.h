#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserWorldComponent : public UserComponent<UserWorldComponent> {
public:
    UserWorldComponent() = default;
    explicit UserWorldComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    int64_t Power() const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
