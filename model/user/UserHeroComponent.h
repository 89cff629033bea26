#pragma once

#include <cstdint>

#include "data/ModifierTrait.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserHeroComponent : public UserComponent<UserHeroComponent> {
public:
    UserHeroComponent() = default;
    explicit UserHeroComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    int64_t Power() const;
    int32_t GetNominateModifireValue(ModifierTrait trait) const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
