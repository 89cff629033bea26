#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The troop stat that a skill's strength is based on.
enum class SkillBaseStat : int32_t {
    Invalid = 0,
    AttackPower = 1,
    DefensePower = 2,
    HealthPoint = 3,
};

// The value's name, or its number when it has none.
std::string ToString(SkillBaseStat value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillBaseStat> ParseSkillBaseStat(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
