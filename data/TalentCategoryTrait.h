#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The branch of the lord's talent tree a category belongs to; also its slot in Talent::Categories.
// `Count` is the number of values (the data's `_Count`; a leading underscore and capital are reserved in
// C++).
#define SKARVO_TALENT_CATEGORY_TRAIT_MEMBERS(X)                                                              \
    X(Invalid, 0)                                                                                            \
    X(War, 1)                                                                                                \
    X(Development, 2)                                                                                        \
    X(Hero, 3)                                                                                               \
    X(Count, 4, "_Count")

enum class TalentCategoryTrait : int32_t { SKARVO_TALENT_CATEGORY_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(TalentCategoryTrait, SKARVO_TALENT_CATEGORY_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(TalentCategoryTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<TalentCategoryTrait> ParseTalentCategoryTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
