/*
 * Stateless rules that tie three numberings together: a resource's value from 1 to 4, its tab
 * index one lower, and its modifier 62 higher.
 */
#include "city/screens/common/ResourcePopupRules.h"

#include <algorithm>

#include "data/CityProperty.h"
#include "data/Item.h"
#include "data/ItemTrait.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"

namespace Tarnwick::Skarvo::Client::ResourcePopupRules {

Tabs AvailableTabs(int32_t castleLevel) {
    const auto row = Model::CityProperty::Get(castleLevel);
    if (!row) return {false, false, false, false};
    return {row->UnlockFood(), row->UnlockWood(), row->UnlockIron(), row->UnlockMana()};
}

int32_t OpeningTab(Model::ResourceType type, const Tabs& available) {
    const int32_t value = static_cast<int32_t>(type);
    // Turned away first, because value - 1 is used below as an index into an array of four.
    if (value < 1 || value > 4) return -1;
    return available[static_cast<std::size_t>(value - 1)] ? value - 1 : 0;
}

Model::ModifierTrait ToModifierTrait(Model::ResourceType type) {
    const int32_t value = static_cast<int32_t>(type);
    return value >= 1 && value <= 4 ? static_cast<Model::ModifierTrait>(value + 62)
                                    : Model::ModifierTrait::None;
}

std::vector<std::shared_ptr<const Model::Item>> GetData(int32_t tab, const Model::User& user) {
    // The clamp keeps the wanted modifier a real one: tab 7 becomes 3, then resource 4 and
    // modifier 66.
    const auto wanted = ToModifierTrait(static_cast<Model::ResourceType>(std::clamp(tab, 0, 3) + 1));
    std::vector<std::shared_ptr<const Model::Item>> listed;
    for (const auto& item : Model::Item::All()) {
        if (!item || item->Trait() != Model::ItemTrait::ResourceBox || item->ModifierTrait() != wanted)
            continue;
        // Matters for boxes that are not for sale: they are listed only while the player has at
        // least one and it is usable.
        const bool held = item->Usable() != 0 && user.Inventory().GetItemCount(item->ID()) > 0;
        if (item->Purchasable() || held) listed.push_back(item);
    }
    return listed;
}

} // namespace Tarnwick::Skarvo::Client::ResourcePopupRules
