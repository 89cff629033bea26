#pragma once

#include <cstdint>

#include "core/IRandom.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserBarterComponent : public UserComponent<UserBarterComponent> {
public:
    UserBarterComponent() = default;
    explicit UserBarterComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    // The starting offers: BarterItem.PickAll at port level 1.
    void SetStartingValues(IRandom& random);
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
