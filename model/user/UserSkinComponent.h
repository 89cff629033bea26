#pragma once

#include <cstdint>

#include "data/ModifierTrait.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserSkinComponent : public UserComponent<UserSkinComponent> {
public:
    UserSkinComponent() = default;
    explicit UserSkinComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    int32_t GetValue(ModifierTrait trait) const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
