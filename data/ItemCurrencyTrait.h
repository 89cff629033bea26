/*
 * Defines the sub-currency kinds from a single X-macro list, passed to one macro for the
 * enumerators and to another for their names, so the two cannot drift apart. The numbers matter
 * beyond this enum: Item::LoadData uses them as slot indexes and accepts a currency row's kind
 * only from 0 to 100000.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The sub-currencies; each is the count of its one currency item.
#define SKARVO_ITEM_CURRENCY_TRAIT_MEMBERS(X)                                                                \
    X(Invalid, 0)                                                                                            \
    X(Zuvirurir, 1)                                                                                          \
    X(Spirit, 2)                                                                                             \
    X(Chip, 3)                                                                                               \
    X(Medal, 4)                                                                                              \
    X(Torch, 5)                                                                                              \
    X(BahamutRing, 6)                                                                                        \
    X(SteelLock, 7)                                                                                          \
    X(RelicOfLaw, 8)                                                                                         \
    X(RelicOfDivinity, 9)                                                                                    \
    X(RelicOfKnowledge, 10)

// The fixed int32_t base lets the enum hold any 32-bit number, listed or not, so a kind such as 11
// is representable and range checks are left to the code that uses it.
enum class ItemCurrencyTrait : int32_t { SKARVO_ITEM_CURRENCY_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
// A new member goes into the list above; this line then needs no change.
SKARVO_ENUM_NAMES(ItemCurrencyTrait, SKARVO_ITEM_CURRENCY_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(ItemCurrencyTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ItemCurrencyTrait> ParseItemCurrencyTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
