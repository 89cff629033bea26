#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserPreferenceComponent : public UserComponent<UserPreferenceComponent> {
public:
    UserPreferenceComponent() = default;
    explicit UserPreferenceComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    void SetStartingValues();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
