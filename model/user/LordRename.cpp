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
    const auto items = Item::Get(ModifierTrait::RenamePlayer);
    if (!items) return price;
    const auto& inventory = user.Inventory();
    // The starter kit's free rename and a bought rename token both rename: whichever is held is spent,
    // in table order.
    for (const auto& item : *items) {
        if (!item) continue;
        if (!price.item) price.item = item;
        if (const int32_t owned = inventory.GetItemCount(item->ID()); owned > 0) {
            price.item = item;
            price.owned = owned;
            return price;
        }
    }
    if (price.item) price.gold = std::max(price.item->Cash(), 0);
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
