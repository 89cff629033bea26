#pragma once

#include <cstdint>
#include <memory>

#include "data/Modifier.h"

namespace Tarnwick::Skarvo::Model {

// A modifier definition paired with an amount in the trait's unit: how building levels, castle skins and
// alliance research hand out their bonuses. A value; Empty() has no modifier and 0.
struct ModifierValue {
    ModifierValue() = default;
    ModifierValue(std::shared_ptr<const Model::Modifier> modifier, int32_t value)
        : modifier(std::move(modifier)), value(value) {}

    static ModifierValue Empty() { return {}; }

    const std::shared_ptr<const Model::Modifier>& Modifier() const { return modifier; }
    int32_t Value() const { return value; }

    std::shared_ptr<const Model::Modifier> modifier;
    int32_t value = 0;
};

} // namespace Tarnwick::Skarvo::Model
