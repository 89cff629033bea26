/*
 * Defines the shop and currency kinds of an in-game purchase. Each kind is listed once, with its
 * number, in a member macro, and that list is expanded twice: for the enum and for its names. A
 * new kind therefore needs just one new X row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The shop an in-game purchase was made in.
#define SKARVO_INGAME_SHOP_TYPES_MEMBERS(X)                                                                  \
    X(Shop, 0)                                                                                               \
    X(SpecialDeal, 1)                                                                                        \
    X(Trading, 2)                                                                                            \
    X(DirectBuy, 3)

// The numbers are written out in the list, so reordering its rows does not change a value.
enum class IngameShopTypes : int32_t { SKARVO_INGAME_SHOP_TYPES_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(IngameShopTypes, SKARVO_INGAME_SHOP_TYPES_MEMBERS)

// The currency of an in-game purchase.
#define SKARVO_INGAME_SHOP_CURRENCY_TYPES_MEMBERS(X)                                                         \
    X(CashMoney, 0)                                                                                          \
    X(AllianceCurrency, 1)                                                                                   \
    X(Food, 2)                                                                                               \
    X(Wood, 3)                                                                                               \
    X(Iron, 4)                                                                                               \
    X(Mana, 5)

enum class IngameShopCurrencyTypes : int32_t {
    // Numbered independently of the shops: 0 is CashMoney here and Shop there.
    SKARVO_INGAME_SHOP_CURRENCY_TYPES_MEMBERS(SKARVO_ENUM_MEMBER)
};
SKARVO_ENUM_NAMES(IngameShopCurrencyTypes, SKARVO_INGAME_SHOP_CURRENCY_TYPES_MEMBERS)

std::string ToString(IngameShopTypes value);
// Scoped enums do not convert to each other, so the argument's type selects the right name list
// even for equal numbers.
std::string ToString(IngameShopCurrencyTypes value);

} // namespace Tarnwick::Skarvo::Model
