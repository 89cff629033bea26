#pragma once

#include <cstdint>

#include "data/ModifierTrait.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserEquipmentComponent : public UserComponent<UserEquipmentComponent> {
public:
    UserEquipmentComponent() = default;
    explicit UserEquipmentComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    int64_t Power() const;
    int32_t GetTotalModifierValue(ModifierTrait trait) const;
    void AddPremadeEquipment(int32_t itemID);
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
