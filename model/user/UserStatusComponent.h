#pragma once

#include <cstdint>
#include <optional>

#include "data/ModifierTrait.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserStatusComponent {
public:
    UserStatusComponent() = default;
    explicit UserStatusComponent(Model::User& owner) : user(&owner) {}

    void Setup() {}
    int32_t Item(ModifierTrait trait) const;
    int32_t GetFinalValue(ModifierTrait trait, std::optional<int32_t> raw = std::nullopt) const;
    int32_t GetRate(ModifierTrait trait) const;
    void UpdateValue(ModifierTrait trait, int32_t source, int32_t value);
    void ClearValue(ModifierTrait trait, int32_t source);

private:
    Model::User* user = nullptr;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
