#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserCompetitionComponent : public UserComponent<UserCompetitionComponent> {
public:
    UserCompetitionComponent() = default;
    explicit UserCompetitionComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    void ClearServerFeature();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
