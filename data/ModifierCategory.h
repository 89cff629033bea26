#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The grouping of a modifier trait.
#define SKARVO_MODIFIER_CATEGORY_MEMBERS(X)                                                                  \
    X(Invalid, 0)                                                                                            \
    X(Economy, 1)                                                                                            \
    X(Development, 2)                                                                                        \
    X(Military, 3)

enum class ModifierCategory : int32_t { SKARVO_MODIFIER_CATEGORY_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(ModifierCategory, SKARVO_MODIFIER_CATEGORY_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(ModifierCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ModifierCategory> ParseModifierCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
