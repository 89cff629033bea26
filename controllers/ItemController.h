#pragma once

// The item controller: buying items for gold, using them (city buffs, shortenings of the city's timed jobs
// and of the alliance's construction, resources, gold, VIP points, lord experience and stamina, currencies,
// castle skins, chests whose contents come with the server's reply), buying and using in one step, the card
// game's chips, merging loose gems, and the buff items of a membership. Every use runs all of its local
// checks before anything is sent or changed.

#include <cstdint>
#include <functional>
#include <memory>

#include <string>

#include "core/ReadOnlySortedDictionary.h"
#include "data/ItemTrait.h"
#include "data/ModifierTrait.h"
#include "data/ToastTrait.h"
#include "model/user/ItemUseJob.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
struct GachaParameter;
struct ItemEffectTaken;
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

// The marks of which inventory items a player of this device has not looked at yet. An item without a
// mark counts as new.
class ReadItems {
public:
    // Asking adds an unknown item as new.
    bool IsNew(int32_t itemID);
    void Gained(int32_t itemID);
    // Clears the mark; true when the item was new. An unknown item is not added.
    bool Read(int32_t itemID);
    // Appends a new mark without looking for one (the caller knows there is none).
    std::pair<int32_t, bool>& AddNewItem(int32_t itemID);
    // Drops the marks of the items that are not keys of `held` (item id to count).
    void CleanUp(const ReadOnlySortedDictionary<int32_t, int32_t>& held);
    const std::vector<std::pair<int32_t, bool>>& Items() const { return items; }
    std::vector<std::pair<int32_t, bool>>& Items() { return items; }

private:
    std::pair<int32_t, bool>* Find(int32_t itemID);
    std::vector<std::pair<int32_t, bool>> items;
};

// Every player's marks on this device, stored as one JSON text under "InventoryPreferences".
class InventoryPreferences {
public:
    static constexpr std::string_view Key = "InventoryPreferences";
    static constexpr int32_t ValidVersion = 0;
    // The stored text is the device's, not ours: a document read back keeps at most this many players and
    // marks a player, the first entry of a user id or an item id (later duplicates are dropped).
    static constexpr int32_t MaxUsers = 32;
    static constexpr int32_t MaxMarks = 2048;

    // The stored marks when their version is valid, else an empty store.
    static std::unique_ptr<InventoryPreferences> Load();
    void Save() const;
    // The marks of that player (added, and saved, when unknown).
    ReadItems& Get(int32_t userID);
    // Removes that player's marks and saves; nothing (no save) when it has none.
    void DeleteUser(int32_t userID);
    // DeleteUser on the stored marks (the new-account reset).
    static void ResetUser(int32_t userID);
    // Removes the stored marks of every player.
    static void Delete();

    std::string ToJson() const;
    static std::unique_ptr<InventoryPreferences> FromJson(std::string_view text);
    int32_t UserCount() const { return static_cast<int32_t>(users.size()); }

private:
    std::vector<std::pair<int32_t, ReadItems>> users;
};

class ItemController {
public:
    // The item kinds that take part in the new-item marks.
    static constexpr std::array<Model::ItemTrait, 4> InvenCategories = {
        Model::ItemTrait::ResourceBox, Model::ItemTrait::BuffItem, Model::ItemTrait::Etc,
        Model::ItemTrait::TacticsItem};

    // Registers the new-account reset of the marks with PrefsAssistor for the controller's life.
    explicit ItemController(GameController& game);
    ~ItemController();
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

    // New-item marks. LoadPrefs runs at each login; before it the marks start from the stored ones.
    void LoadPrefs();
    int32_t GetNewItemsCount();
    int32_t GetNewItemsCount(Model::ItemTrait itemTrait);
    bool IsNewItem(int32_t itemID);
    void SetReadItem(int32_t itemID);
    void SetReadItem(const std::vector<int32_t>& itemIDs);
    InventoryPreferences* InvenPrefs() const { return invenPrefs.get(); }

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
    // The item's local effect by the model's rule (Model::TakeItemEffect); with apply false only its checks
    // run (and throw).
    void ProcessItemUse(const Model::Item& item, int32_t count, int64_t targetID, ItemModifier itemModifier,
                        bool apply);
    // A job sped up: its reminder on the device moves to its new end.
    void ShortenedJob(Model::ItemUseJob job, int64_t targetID, const Model::CityQueue& queue);
    // The chest's reply: its reward items into the inventory and the reward popup; another reply nothing.
    void CompleteChest(const std::shared_ptr<Model::GachaParameter>& reply);
    void UseBuffItem(const Model::Item& item, int32_t count, bool apply);
    // A buff item taken: the buff queues' hooks, the scene's refreshes and the toast.
    void ShowBuffItem(const Model::Item& item, int32_t count, const Model::ItemEffectTaken& taken);
    void ShortenLocalPushNotification(int32_t pushID, int32_t remainTime);
    void Toast(Model::ToastTrait kind, const std::string& target, int32_t number = 0) const;
    ReadItems& MyReadItems();
    void GainedReadItem(const Model::Item& item);
    void Inventory_ItemAdd(int32_t itemID);
    int32_t CountNew(const Model::ItemTrait* only);

    GameController& game;
    BuffQueueHooks buffQueue;
    std::unique_ptr<InventoryPreferences> invenPrefs;
    int64_t userResetHandler = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
