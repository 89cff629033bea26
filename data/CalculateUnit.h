#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The unit of a modifier: a flat amount, or a rate in thousandths (1000 = +100 %).
enum class CalculateUnit : int32_t {
    Invalid = 0,
    Value = 1,
    Rate = 2,
};

// The value's name, or its number when it has none.
std::string ToString(CalculateUnit value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<CalculateUnit> ParseCalculateUnit(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
