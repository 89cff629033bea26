#pragma once

#include <cstdint>

#include "data/ModifierTrait.h"

namespace Tarnwick::Skarvo::Model {

// Orders modifier traits by their number, ascending: every sorted map keyed by trait uses it, so such maps
// list traits in number order.
struct ModifierTraitComparer {
    static const ModifierTraitComparer& Instance() {
        static const ModifierTraitComparer instance;
        return instance;
    }
    static int32_t Compare(ModifierTrait x, ModifierTrait y) {
        const auto a = static_cast<int32_t>(x);
        const auto b = static_cast<int32_t>(y);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    bool operator()(ModifierTrait x, ModifierTrait y) const { return Compare(x, y) < 0; }
};

} // namespace Tarnwick::Skarvo::Model
