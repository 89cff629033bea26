#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// Where a hero skill acts; `All` counts for every category (gems of that type upgrade every skill).
#define SKARVO_SKILL_CATEGORY_MEMBERS(X)                                                                     \
    X(Invalid, 0)                                                                                            \
    X(Hunting, 1)                                                                                            \
    X(Council, 2)                                                                                            \
    X(Tactics, 3)                                                                                            \
    X(Battle, 4)                                                                                             \
    X(All, 5)

enum class SkillCategory : int32_t { SKARVO_SKILL_CATEGORY_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(SkillCategory, SKARVO_SKILL_CATEGORY_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(SkillCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillCategory> ParseSkillCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
