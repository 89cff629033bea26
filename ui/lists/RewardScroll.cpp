/*
 * Turns a reward into display rows, parts with a positive amount first and items after them, and
 * resolves icons and translated names on the way. It keeps no state, so each call gives a fresh
 * vector that the caller may share.
 */
#include "ui/lists/RewardScroll.h"

#include "data/Item.h"
#include "data/Translator.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;

RewardScrollData::Sprite RewardScroll::LoadIcon(std::string_view name) {
    return AssetAssist::LoadIcon(name);
}

std::shared_ptr<RewardScroll::Rows> RewardScroll::BuildRows(const Model::Reward& reward) {
    auto rows = std::make_shared<Rows>();
    // Uses the constructor without an id, so these rows keep ItemID -1.
    auto add = [&](const char* icon, const char* key, int32_t count) {
        rows->push_back(std::make_shared<RewardScrollData>(LoadIcon(icon), Translator::Get(key), count));
    };
    if (reward.LordXP() > 0) add("Icon_128_LordHP", "$$LordXP", reward.LordXP());
    if (reward.Gold() > 0) add("Icon_128_Gold", "$$Gold", reward.Gold());
    if (auto resource = reward.Resource()) {
        if (resource->Food() > 0) add("Icon_128_Food", "$$Food", resource->Food());
        if (resource->Wood() > 0) add("Icon_128_Wood", "$$Wood", resource->Wood());
        if (resource->Iron() > 0) add("Icon_128_Iron", "$$Iron", resource->Iron());
        if (resource->Mana() > 0) add("Icon_128_Mana", "$$Mana", resource->Mana());
    }
    // Items are not filtered by count, unlike the amounts above. An id without a model still gets
    // its row, with an empty name.
    if (const auto items = reward.Items(); !(items == nullptr)) {
        for (const auto& [itemID, count] : items) {
            auto item = Model::Item::Get(itemID);
            rows->push_back(std::make_shared<RewardScrollData>(itemID, AssetAssist::LoadItemIcon(itemID),
                                                               item ? item->Name() : std::string(), count));
        }
    }
    return rows;
}

} // namespace Tarnwick::Skarvo::Client
