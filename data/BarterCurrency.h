#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// What a trading-port offer is paid in.
#define SKARVO_BARTER_CURRENCY_MEMBERS(X)                                                                    \
    X(Invalid, 0)                                                                                            \
    X(Food, 1)                                                                                               \
    X(Wood, 2)                                                                                               \
    X(Iron, 3)                                                                                               \
    X(Mana, 4)                                                                                               \
    X(Gold, 5)                                                                                               \
    X(Medal, 6)

enum class BarterCurrency : int32_t { SKARVO_BARTER_CURRENCY_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(BarterCurrency, SKARVO_BARTER_CURRENCY_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(BarterCurrency value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<BarterCurrency> ParseBarterCurrency(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
