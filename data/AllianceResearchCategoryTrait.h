#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The branch of the alliance research tree a category belongs to; also the category's slot in
// AllianceResearch::Categories.
enum class AllianceResearchCategoryTrait : int32_t {
    Invalid = 0,
    Development = 1,
    Battle = 2,
    Production = 3,
};

// The value's name, or its number when it has none.
std::string ToString(AllianceResearchCategoryTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<AllianceResearchCategoryTrait> ParseAllianceResearchCategoryTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
