#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "data/ModifierTrait.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserTalentComponent : public UserComponent<UserTalentComponent> {
public:
    UserTalentComponent() = default;
    explicit UserTalentComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    int32_t GetRate(ModifierTrait trait, DateTime now) const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
