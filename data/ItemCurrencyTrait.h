#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The sub-currencies; each is the count of its one currency item.
enum class ItemCurrencyTrait : int32_t {
    Invalid = 0,
    Zuvirurir = 1,
    Spirit = 2,
    Chip = 3,
    Medal = 4,
    Torch = 5,
    BahamutRing = 6,
    SteelLock = 7,
    RelicOfLaw = 8,
    RelicOfDivinity = 9,
    RelicOfKnowledge = 10,
};

// The value's name, or its number when it has none.
std::string ToString(ItemCurrencyTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ItemCurrencyTrait> ParseItemCurrencyTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
