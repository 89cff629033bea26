#pragma once

// The resource popup's choices, apart from its widgets (UIResourcePopup, which derives from the shop's item
// list base, makes its tabs and rows from them): the tabs the castle level unlocks, the tab an opening lands
// on, and the resource boxes a tab lists. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ModifierTrait.h"
#include "data/ResourceType.h"

namespace Tarnwick::Skarvo::Model {
class Item;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::ResourcePopupRules {

using Tabs = std::array<bool, 4>;
// Food, wood, iron and mana as the castle level's row unlocks them (all locked without a row).
Tabs AvailableTabs(int32_t castleLevel);
// The tab of the resource when unlocked, else the food tab; -1 for Invalid (nothing opens).
int32_t OpeningTab(Model::ResourceType type, const Tabs& available);
// Food 1 .. Mana 4 to AddFoodValue 63 .. AddManaValue 66; None for any other type.
Model::ModifierTrait ToModifierTrait(Model::ResourceType type);
// The resource boxes of the tab (clamped to 0..3) in table order: those that can be bought, and those the
// player holds and can use.
std::vector<std::shared_ptr<const Model::Item>> GetData(int32_t tab, const Model::User& user);

} // namespace Tarnwick::Skarvo::Client::ResourcePopupRules
