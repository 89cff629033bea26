#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The kind of a hero skill's effect.
enum class SkillTrait : int32_t {
    Invalid = 0,
    Buff = 1,
    Stat = 2,
    Direct = 3,
};

// The value's name, or its number when it has none.
std::string ToString(SkillTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillTrait> ParseSkillTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
