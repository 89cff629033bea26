#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The grouping of a modifier trait.
enum class ModifierCategory : int32_t {
    Invalid = 0,
    Economy = 1,
    Development = 2,
    Military = 3,
};

// The value's name, or its number when it has none.
std::string ToString(ModifierCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ModifierCategory> ParseModifierCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
