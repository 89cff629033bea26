#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// Whom a skill's effect lands on.
enum class SkillEffectTarget : int32_t {
    Enemy = 0,
    Self = 1,
};

// The value's name, or its number when it has none.
std::string ToString(SkillEffectTarget value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillEffectTarget> ParseSkillEffectTarget(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
