#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserMissionComponent : public UserComponent<UserMissionComponent> {
public:
    UserMissionComponent() = default;
    explicit UserMissionComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    void ClearServerFeature();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
