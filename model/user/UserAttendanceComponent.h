#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserAttendanceComponent : public UserComponent<UserAttendanceComponent> {
public:
    UserAttendanceComponent() = default;
    explicit UserAttendanceComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    void SetStartingValues();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
