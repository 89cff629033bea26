#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The branch of the research tree a category belongs to; also the category's slot in Research::Categories.
enum class ResearchCategoryTrait : int32_t {
    Invalid = 0,
    Resource = 1,
    Development = 2,
    Military = 3,
    Defense = 4,
    Dragon = 5,
    Hero = 6,
};

// The value's name, or its number when it has none.
std::string ToString(ResearchCategoryTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ResearchCategoryTrait> ParseResearchCategoryTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
