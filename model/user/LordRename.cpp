#include "model/user/LordRename.h"

#include <algorithm>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"

namespace Tarnwick::Skarvo::Model {

RenamePrice RenamePriceOf(const User& user) {
    RenamePrice price;
    // The rename item is the item table's first item that renames the lord; any later one (none in the
    // sample tables) is not what a rename spends.
    const auto items = Item::Get(ModifierTrait::RenamePlayer);
    if (!items) return price;
    for (const auto& item : *items) {
        if (!item) continue;
        price.item = item;
        break;
    }
    if (!price.item) return price;
    price.owned = std::max(user.Inventory().GetItemCount(price.item->ID()), 0);
    if (price.owned == 0) price.gold = std::max(price.item->Cash(), 0);
    return price;
}

void PayRename(User& user) {
    const RenamePrice price = RenamePriceOf(user);
    if (!price.item) throw SkarvoException(ExceptionCode::ItemInvalidData);
    auto& inventory = user.Inventory();
    if (price.PaidWithItem()) {
        inventory.RemoveItem(price.item->ID(), 1);
        return;
    }
    if (inventory.Gold() < price.gold) throw SkarvoException(ExceptionCode::ItemCashInsufficient);
    inventory.PayGold(price.gold, false, true);
}

} // namespace Tarnwick::Skarvo::Model
