#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// Whom a skill's effect lands on.
#define SKARVO_SKILL_EFFECT_TARGET_MEMBERS(X)                                                                \
    X(Enemy, 0)                                                                                              \
    X(Self, 1)

enum class SkillEffectTarget : int32_t { SKARVO_SKILL_EFFECT_TARGET_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(SkillEffectTarget, SKARVO_SKILL_EFFECT_TARGET_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(SkillEffectTarget value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillEffectTarget> ParseSkillEffectTarget(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
