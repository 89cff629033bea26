/*
 * Declares the kinds of item from one X-macro list, passed to one macro for the enumerators and to
 * another for the names, so a kind is added or renamed in a single place. Each number is written
 * out, so moving a line leaves the values alone. Item::LoadData singles out Currency, whose rows
 * also get a currency slot; rows of every kind are grouped by effect trait.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The kind of an item; its name is also the folder of the item's icons.
#define SKARVO_ITEM_TRAIT_MEMBERS(X)                                                                         \
    X(Invalid, 0)                                                                                            \
    X(Currency, 1)                                                                                           \
    X(ResourceBox, 2)                                                                                        \
    X(BuffItem, 3)                                                                                           \
    X(TacticsItem, 4)                                                                                        \
    X(Etc, 5)                                                                                                \
    X(Material, 6)                                                                                           \
    X(Shard, 7)                                                                                              \
    X(Gem, 8)                                                                                                \
    X(MaterialWeapon, 9)                                                                                     \
    X(MaterialHelmet, 10)                                                                                    \
    X(MaterialArmor, 11)                                                                                     \
    X(MaterialGauntlet, 12)                                                                                  \
    X(MaterialCape, 13)                                                                                      \
    X(MaterialTome, 14)                                                                                      \
    X(MaterialAllianceBuilding, 15)                                                                          \
    X(PremadeEquipment, 16)                                                                                  \
    X(PremadeMaterial, 17)                                                                                   \
    X(SkinItem, 18)

// Being based on int32_t, the type can carry numbers that have no member, such as 19; code that
// switches on a kind needs a path for them, and ToString gives the number itself.
enum class ItemTrait : int32_t { SKARVO_ITEM_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
// Renaming a member changes the text that ToString gives and ParseItemTrait accepts, and with it
// the icon folder named after the kind.
SKARVO_ENUM_NAMES(ItemTrait, SKARVO_ITEM_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(ItemTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ItemTrait> ParseItemTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
