#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The kind of a hero skill's effect.
#define SKARVO_SKILL_TRAIT_MEMBERS(X)                                                                        \
    X(Invalid, 0)                                                                                            \
    X(Buff, 1)                                                                                               \
    X(Stat, 2)                                                                                               \
    X(Direct, 3)

enum class SkillTrait : int32_t { SKARVO_SKILL_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(SkillTrait, SKARVO_SKILL_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(SkillTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillTrait> ParseSkillTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
