#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The branch of the lord's talent tree a category belongs to; also its slot in Talent::Categories.
// `Count` is the number of values (the data's `_Count`; a leading underscore and capital are reserved in
// C++).
enum class TalentCategoryTrait : int32_t {
    Invalid = 0,
    War = 1,
    Development = 2,
    Hero = 3,
    Count = 4,
};

// The value's name, or its number when it has none.
std::string ToString(TalentCategoryTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<TalentCategoryTrait> ParseTalentCategoryTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
