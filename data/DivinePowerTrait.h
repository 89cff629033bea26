#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The three divine powers, the lord's skill trees.
#define SKARVO_DIVINE_POWER_TRAIT_MEMBERS(X)                                                                 \
    X(Development, 0)                                                                                        \
    X(War, 1)                                                                                                \
    X(Support, 2)

enum class DivinePowerTrait : int32_t { SKARVO_DIVINE_POWER_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(DivinePowerTrait, SKARVO_DIVINE_POWER_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(DivinePowerTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<DivinePowerTrait> ParseDivinePowerTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
