#pragma once

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "data/ModifierTrait.h"
#include "model/user/SimpleQueue.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserBuffComponent : public UserComponent<UserBuffComponent> {
public:
    UserBuffComponent() = default;
    explicit UserBuffComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    bool IsActive(ModifierTrait trait, DateTime time) const;
    int32_t GetRate(ModifierTrait trait, DateTime time) const;
    DateTime GetEndTime(ModifierTrait trait) const;
    std::shared_ptr<SimpleQueue> Item(ModifierTrait trait) const;
    void AddCityBuff(ModifierTrait trait, std::shared_ptr<SimpleQueue> queue);
    void SetStartingValues();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
