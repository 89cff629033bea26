#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Model {

class Item;
class User;

// What the lord's next rename costs the player. The rename item is the item table's first item that renames
// the lord: one held is spent, else its gold price is paid.
struct RenamePrice {
    // The rename item; null when the tables have no rename item.
    std::shared_ptr<const Item> item;
    // How many of `item` the player holds; 0 when the rename is paid in gold.
    int32_t owned = 0;
    // The gold the rename asks when no rename item is held, else 0.
    int32_t gold = 0;

    bool PaidWithItem() const { return owned > 0; }
};

RenamePrice RenamePriceOf(const User& user);

// Pays one rename on the player: a held rename item is spent, else its gold price. Throws its SkarvoException
// before anything changes: ItemInvalidData (1702) when the tables have no rename item, ItemCashInsufficient
// (1705) when no rename item is held and the gold falls short of the price.
void PayRename(User& user);

} // namespace Tarnwick::Skarvo::Model
