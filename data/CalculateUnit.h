#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The unit of a modifier: a flat amount, or a rate in thousandths (1000 = +100 %).
#define SKARVO_CALCULATE_UNIT_MEMBERS(X)                                                                     \
    X(Invalid, 0)                                                                                            \
    X(Value, 1)                                                                                              \
    X(Rate, 2)

enum class CalculateUnit : int32_t { SKARVO_CALCULATE_UNIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(CalculateUnit, SKARVO_CALCULATE_UNIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(CalculateUnit value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<CalculateUnit> ParseCalculateUnit(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
