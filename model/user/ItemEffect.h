#pragma once

// An item's effect on the player, the one rule the client's use and the server's copy of it take: the city
// buffs, the speed-ups of the city's jobs, the resources, gold, VIP points, lord experience, stamina,
// currencies and castle skins an item gives, and the checks of a chest and of an alliance building's
// speed-up. An effect other steps take (a march's speed-up, a teleport) is nothing here.

#include <cstdint>
#include <functional>
#include <memory>

#include "model/user/ItemUseJob.h"

namespace Tarnwick::Skarvo::Model {

class CityQueue;
class Item;
class User;

// What the effect took, for the client to show it.
struct ItemEffectTaken {
    // A city buff: started anew, started over (a resetting one) or made to run longer (by `added`).
    enum class Buff { None, Started, Overwritten, Increased };
    Buff buff = Buff::None;
    int32_t added = 0;
    // A job's queue sped up.
    ItemUseJob job = ItemUseJob::None;
    std::shared_ptr<CityQueue> queue;
};

// The player's alliance building under construction, sped up by `seconds` (`apply`) or only checked: false
// when the building of that family is not under construction in the player's alliance.
using AllianceConstructionShorten =
    std::function<bool(int32_t buildingFamilyID, int32_t seconds, bool apply)>;

// The effect of `count` items on the player: with `apply` false its checks alone, refused by the code of
// the first that fails (the game's exception) with nothing changed; with `apply` true taken. The target
// and the modifier name the job a speed-up works on (`targetID` picks a construction or a training, or
// the alliance building's family).
ItemEffectTaken TakeItemEffect(User& user, const Item& item, int32_t count, int64_t targetID,
                               int32_t modifier, bool apply, const AllianceConstructionShorten& alliance);

// A purchase of `count` items at the item's price in gold each, the one rule the client's buy and the
// server's copy of it take: refused (nothing changed) for an unknown item (ItemInvalidID), a count below 1
// (ItemInvalidCount) or a price beyond the gold held (GeneralInsufficientCash); the gold paid counts as
// gold used.
void BuyItem(User& user, int32_t itemID, int32_t count);

// A city buff item's effect alone (the same rule, for the buffs a purchase grants).
ItemEffectTaken TakeBuffItem(User& user, const Item& item, int32_t count, bool apply);

} // namespace Tarnwick::Skarvo::Model
