#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The arm of a troop family; also its slot in the troop table's per-category index.
// `Count` is the number of values (the data's `_Count`; a leading underscore and capital are reserved in
// C++).
#define SKARVO_TROOP_CATEGORY_MEMBERS(X)                                                                     \
    X(Invalid, 0)                                                                                            \
    X(Infantry, 1)                                                                                           \
    X(Cavalry, 2)                                                                                            \
    X(Gunner, 3)                                                                                             \
    X(Mages, 4)                                                                                              \
    X(Dragon, 5)                                                                                             \
    X(Golem, 6)                                                                                              \
    X(Monster, 7)                                                                                            \
    X(Count, 8, "_Count")

enum class TroopCategory : int32_t { SKARVO_TROOP_CATEGORY_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(TroopCategory, SKARVO_TROOP_CATEGORY_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(TroopCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<TroopCategory> ParseTroopCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
