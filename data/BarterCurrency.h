#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// What a trading-port offer is paid in.
enum class BarterCurrency : int32_t {
    Invalid = 0,
    Food = 1,
    Wood = 2,
    Iron = 3,
    Mana = 4,
    Gold = 5,
    Medal = 6,
};

// The value's name, or its number when it has none.
std::string ToString(BarterCurrency value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<BarterCurrency> ParseBarterCurrency(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
