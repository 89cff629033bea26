#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The three divine powers, the lord's skill trees.
enum class DivinePowerTrait : int32_t {
    Development = 0,
    War = 1,
    Support = 2,
};

// The value's name, or its number when it has none.
std::string ToString(DivinePowerTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<DivinePowerTrait> ParseDivinePowerTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
