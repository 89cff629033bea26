#pragma once

// The item controller: buying items for gold, using them (city buffs, shortenings of the city's timed jobs,
// resources, gold, VIP points, lord experience and stamina, currencies, castle skins), buying and using in
// one step, the card game's chips, merging loose gems, and the buff items of a membership. Every use runs
// all of its local checks before anything is sent or changed.

#include <cstdint>
#include <functional>
#include <memory>

#include <string>

#include "data/ModifierTrait.h"
#include "data/ToastTrait.h"

namespace Tarnwick::Skarvo::Model {
class Item;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

// Which job a shorten-all item shortens.
enum class ItemModifier : int32_t {
    Invalid = 0,
    ShortenConstruction = 1,
    ShortenResearch = 2,
    ShortenTrain = 3,
    ShortenHero = 4,
    ShortenHeal = 5,
    ShortenForge = 6,
    ShortenConvert = 7
};

class ItemController {
public:
    explicit ItemController(GameController& game) : game(game) {}
    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    GameController& Game() const { return game; }

    void BuyItem(int32_t itemKeyID, int32_t count);
    // false when a teleport is refused because a march is in battle or in a rally.
    bool UseItem(int32_t itemID, int32_t count, int64_t targetID, ItemModifier itemModifier);
    void BuyAndUse(int32_t itemID, int32_t count, int64_t targetID, ItemModifier itemModifier);
    void ConsumeMembershipReward(int32_t itemID, int32_t count);
    void PurchaseChip();
    void StrengthenGem(int32_t itemID, int32_t count);
    int32_t GetRemainShildTime() const;
    bool IsBattleOn(const Model::User& user) const;

    // The city-buff queue manager's steps (installed by the city scene): a new buff's end, a restarted
    // buff's end, an extended buff's end by the seconds added.
    struct BuffQueueHooks {
        std::function<void(Model::ModifierTrait)> StartQueue;
        std::function<void(Model::ModifierTrait)> OverwriteQueue;
        std::function<void(Model::ModifierTrait, int32_t)> IncreaseQueue;
    };
    BuffQueueHooks& BuffQueue() { return buffQueue; }

private:
    Model::User& User() const;
    void CheckUse(const Model::Item& item, int32_t count, int64_t targetID) const;
    // The item's local effect; with apply false only its checks run (and throw).
    void ProcessItemUse(const Model::Item& item, int32_t count, int64_t targetID, ItemModifier itemModifier,
                        bool apply);
    void Shorten(ItemModifier job, int64_t targetID, int32_t seconds, bool apply);
    void UseBuffItem(const Model::Item& item, int32_t count, bool apply);
    void ShortenLocalPushNotification(int32_t pushID, int32_t remainTime);
    void Toast(Model::ToastTrait kind, const std::string& target, int32_t number = 0) const;

    GameController& game;
    BuffQueueHooks buffQueue;
};

} // namespace Tarnwick::Skarvo::Client::Controller
