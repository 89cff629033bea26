#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// How a gacha pays out: one weighted draw, or every entry at its minimum count.
enum class GachaCategory : int32_t {
    One = 0,
    All = 1,
};

// The value's name, or its number when it has none.
std::string ToString(GachaCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<GachaCategory> ParseGachaCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
