#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The side of a battle that a skill serves.
enum class BattleSide : int32_t {
    Invalid = 0,
    Attacker = 1,
    Defender = 2,
    All = 3,
};

// The value's name, or its number when it has none.
std::string ToString(BattleSide value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<BattleSide> ParseBattleSide(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
