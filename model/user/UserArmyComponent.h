#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserArmyComponent : public UserComponent<UserArmyComponent> {
public:
    UserArmyComponent() = default;
    explicit UserArmyComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    int64_t Power() const;
    void SetStartingValues();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
