#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The arm of a troop family; also its slot in the troop table's per-category index.
// `Count` is the number of values (the data's `_Count`; a leading underscore and capital are reserved in
// C++).
enum class TroopCategory : int32_t {
    Invalid = 0,
    Infantry = 1,
    Cavalry = 2,
    Gunner = 3,
    Mages = 4,
    Dragon = 5,
    Golem = 6,
    Monster = 7,
    Count = 8,
};

// The value's name, or its number when it has none.
std::string ToString(TroopCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<TroopCategory> ParseTroopCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
