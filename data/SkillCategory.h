#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// Where a hero skill acts; `All` counts for every category (gems of that type upgrade every skill).
enum class SkillCategory : int32_t {
    Invalid = 0,
    Hunting = 1,
    Council = 2,
    Tactics = 3,
    Battle = 4,
    All = 5,
};

// The value's name, or its number when it has none.
std::string ToString(SkillCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillCategory> ParseSkillCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
