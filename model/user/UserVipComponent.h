#pragma once

#include <cstdint>

#include "data/ModifierTrait.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserVipComponent : public UserComponent<UserVipComponent> {
public:
    UserVipComponent() = default;
    explicit UserVipComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    bool IsActive() const;
    int32_t GetValue(ModifierTrait trait) const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
