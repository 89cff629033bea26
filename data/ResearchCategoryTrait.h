#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The branch of the research tree a category belongs to; also the category's slot in Research::Categories.
#define SKARVO_RESEARCH_CATEGORY_TRAIT_MEMBERS(X)                                                            \
    X(Invalid, 0)                                                                                            \
    X(Resource, 1)                                                                                           \
    X(Development, 2)                                                                                        \
    X(Military, 3)                                                                                           \
    X(Defense, 4)                                                                                            \
    X(Dragon, 5)                                                                                             \
    X(Hero, 6)

enum class ResearchCategoryTrait : int32_t { SKARVO_RESEARCH_CATEGORY_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(ResearchCategoryTrait, SKARVO_RESEARCH_CATEGORY_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(ResearchCategoryTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ResearchCategoryTrait> ParseResearchCategoryTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
