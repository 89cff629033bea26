#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// How a gacha pays out: one weighted draw, or every entry at its minimum count.
#define SKARVO_GACHA_CATEGORY_MEMBERS(X)                                                                     \
    X(One, 0)                                                                                                \
    X(All, 1)

enum class GachaCategory : int32_t { SKARVO_GACHA_CATEGORY_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(GachaCategory, SKARVO_GACHA_CATEGORY_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(GachaCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<GachaCategory> ParseGachaCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
