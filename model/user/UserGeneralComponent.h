#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserGeneralComponent : public UserComponent<UserGeneralComponent> {
public:
    UserGeneralComponent() = default;
    explicit UserGeneralComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    int32_t TutorialPhase() const;
    void AddExp(int32_t amount);
    void SetStartingValues();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
