#pragma once

#include <cstdint>

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserAuctionComponent : public UserComponent<UserAuctionComponent> {
public:
    UserAuctionComponent() = default;
    explicit UserAuctionComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
