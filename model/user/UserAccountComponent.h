#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserAccountComponent : public UserComponent<UserAccountComponent> {
public:
    UserAccountComponent() = default;
    explicit UserAccountComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    bool Active() const;
    DateTime CreateTime() const;
    void SetStartingValues();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
