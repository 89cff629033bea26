/*
 * Buys, uses and merges the player's items and keeps the marks of which items the player has not
 * looked at yet. A use passes its local checks, then a check-only run of ProcessItemUse, then a
 * second run that changes the model and refreshes what is shown, while a request gives the server
 * the same arguments. A chest differs in that CompleteChest adds its items once the reply arrives.
 * The marks sit in invenPrefs, read from the device at login by LoadPrefs or on first need by
 * MyReadItems, and are stored as one JSON text for the players of the device.
 */
#include "controllers/ItemController.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "app/scenes/SceneHelper.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/scene/PrefsAssistor.h"
#include "data/CityBuff.h"
#include "data/Gacha.h"
#include "data/Item.h"
#include "data/PushNotification.h"
#include "data/Resource.h"
#include "data/TableJson.h"
#include "engine/PlayerPrefs.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/records/ServerRecords.h"
#include "model/user/CityQueue.h"
#include "model/user/ItemEffect.h"
#include "model/user/ItemUseJob.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchTrait.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::ModifierTrait;

// A use's modifier travels as the model numbers its jobs.
static_assert(static_cast<int32_t>(ItemModifier::ShortenConstruction) ==
              static_cast<int32_t>(Model::ItemUseJob::Construction));
// The modifier is passed to the model and sent as a bare int32, so both enums must number their
// jobs alike. The two asserts pin the ends, 1 and 7; a change to a value between them has to be
// made in both enums by hand.
static_assert(static_cast<int32_t>(ItemModifier::ShortenConvert) ==
              static_cast<int32_t>(Model::ItemUseJob::Convert));

namespace {
// Refusing counts below 1 here matters to UseItem: its test of the held count alone would let 0 or
// a negative count through, since no held count is smaller.
std::shared_ptr<const Model::Item> RequireItem(int32_t itemID, int32_t count) {
    auto item = Model::Item::Get(itemID);
    if (!item) Fail(ExceptionCode::ItemInvalidID);
    if (count < 1) Fail(ExceptionCode::ItemInvalidCount);
    return item;
}
} // namespace

Model::User& ItemController::User() const {
    return game.LoggedInUser();
}

// The presenter's hook is optional, so without one the message is dropped and the caller carries
// on.
void ItemController::Toast(Model::ToastTrait kind, const std::string& target, int32_t number) const {
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(kind, target, std::string(), number);
}

void ItemController::BuyItem(int32_t itemKeyID, int32_t count) {
    // By the model's rule, which the server takes on its copy too.
    Model::BuyItem(User(), itemKeyID, count);
    // Sets the mark to new again even when the player had already looked at this item; an item
    // outside InvenCategories leaves the marks alone.
    GainedReadItem(*Model::Item::Get(itemKeyID));
    Wire::Send(game.Net(), Routes::Item::BuyItem, itemKeyID, count);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
}

// The checks that come before the item's own effect: teleport during a battle is answered by IsBattleOn.
void ItemController::CheckUse(const Model::Item& item, int32_t, int64_t targetID) const {
    // For this trait the target ID names an alliance construction and is narrowed to the 32 bits
    // the territory works with. Without an alliance, or when that construction is not running, the
    // use ends here, before the effect is even tried.
    if (item.ModifierTrait() == ModifierTrait::ShortenAllianceConstructionValue) {
        const auto& alliance = game.CurrentAlliance();
        if (!alliance || !alliance->Territory().IsConstructing(static_cast<int32_t>(targetID)))
            Fail(ExceptionCode::AllianceBuildingQueueAlreadyDone);
    }
}

// Returns false only for the refused teleport, which IsBattleOn has already explained with a
// toast; other refusals leave through Fail. The order is check, send, apply, remove, so a refusal
// in the check-only run leaves both the inventory and the server untouched.
bool ItemController::UseItem(int32_t itemID, int32_t count, int64_t targetID, ItemModifier itemModifier) {
    auto& user = User();
    const auto item = RequireItem(itemID, count);
    if (user.Inventory().GetItemCount(itemID) < count) Fail(ExceptionCode::GeneralInsufficientItem);
    if (item->ModifierTrait() == ModifierTrait::TeleportRandom && IsBattleOn(user)) return false;
    CheckUse(*item, count, targetID);
    // Every local check of the effect runs before the request, so a refused use sends nothing.
    ProcessItemUse(*item, count, targetID, itemModifier, false);
    if (item->ModifierTrait() == ModifierTrait::OpenChest) {
        // The chest's contents come with the reply.
        const auto request = Wire::Request(game.Net(), Routes::Item::UseItem, itemID, count, targetID,
                                           static_cast<int32_t>(itemModifier));
        // The callback runs when the reply completes, while the chest itself is taken from the
        // inventory at the end of this method without waiting for it.
        Wire::OnComplete<std::shared_ptr<Model::GachaParameter>>(
            request, [this](const std::shared_ptr<Model::GachaParameter>& reply) { CompleteChest(reply); });
    } else {
        Wire::Send(game.Net(), Routes::Item::UseItem, itemID, count, targetID,
                   static_cast<int32_t>(itemModifier));
    }
    // The same arguments as in the first run, now with apply true, so this is the call that
    // changes the model and refreshes the screen.
    ProcessItemUse(*item, count, targetID, itemModifier, true);
    user.Inventory().RemoveItem(itemID, count);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
    return true;
}

// Unlike UseItem it does not ask for the full count to be held, and it applies the effect and the
// payment before sending. A teleport refused by IsBattleOn returns quietly after its toast, with
// nothing bought.
void ItemController::BuyAndUse(int32_t itemID, int32_t count, int64_t targetID, ItemModifier itemModifier) {
    auto& user = User();
    const auto item = RequireItem(itemID, count);
    if (item->ModifierTrait() == ModifierTrait::TeleportRandom && IsBattleOn(user)) return;
    CheckUse(*item, count, targetID);
    // The units held are used and the rest bought, each at the item's gold price.
    auto& inventory = user.Inventory();
    // The plan is made once, checked before the effect and taken after it. An effect may itself
    // add gold or items, so planning again afterwards could split the count differently from what
    // was checked.
    const auto plan = inventory.PlanBuyAndUse(*item, count);
    inventory.CheckBuyAndUse(plan);
    ProcessItemUse(*item, count, targetID, itemModifier, false);
    ProcessItemUse(*item, count, targetID, itemModifier, true);
    inventory.TakeBuyAndUse(itemID, plan);
    Wire::Send(game.Net(), Routes::Item::BuyAndUse, itemID, count, targetID,
               static_cast<int32_t>(itemModifier));
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
}

// Callers run it twice, first with apply false and then with apply true. The first run returns
// before anything is shown, so hooks, reminders and toasts belong to the second.
void ItemController::ProcessItemUse(const Model::Item& item, int32_t count, int64_t targetID,
                                    ItemModifier itemModifier, bool apply) {
    // The effect by the model's rule, which the server takes on its copy too; what it took is shown here.
    const Model::AllianceConstructionShorten alliance = [this](int32_t family, int32_t seconds, bool take) {
        // The model reaches the alliance through this callback. With take false it answers only
        // whether the construction is running; with take true it also shortens it. Returning false
        // means there was nothing to shorten.
        const auto& current = game.CurrentAlliance();
        if (!current || !current->Territory().IsConstructing(family)) return false;
        if (take) game.AllianceTerritory().ProcessShorten(family, seconds);
        return true;
    };
    const auto taken = Model::TakeItemEffect(User(), item, count, targetID,
                                             static_cast<int32_t>(itemModifier), apply, alliance);
    if (!apply) return;
    // ShowBuffItem does everything a city buff needs on screen, including the VIP refresh for
    // ActivateVip, so the steps below are skipped for buffs.
    if (Model::CityBuff::Get(item.ModifierTrait())) return ShowBuffItem(item, count, taken);
    // A queue is present when the item sped up a timed job of the city; its device reminder then
    // has to follow the new end.
    if (taken.queue) ShortenedJob(taken.job, targetID, *taken.queue);
    if (item.ModifierTrait() == ModifierTrait::AddVIPPointValue) SceneHelper::Content::UpdatedVIP();
}

void ItemController::CompleteChest(const std::shared_ptr<Model::GachaParameter>& reply) {
    // Only the items of the reward are added here; its gold, resources, medals and experience arrive
    // through the server's own updates.
    if (!reply || !reply->Reward) return;
    auto& inventory = User().Inventory();
    // A reward may come without an item list; the loop is then skipped, but the popup still opens.
    if (reply->Reward->items)
        for (const auto& [itemID, count] : reply->Reward->Items())
            inventory.AddItem(itemID, count);
    if (game.Presenter().CreateRewardPopup)
        game.Presenter().CreateRewardPopup("Reward", reply->Reward, std::string(), 0);
}

void ItemController::ShortenedJob(Model::ItemUseJob job, int64_t targetID, const Model::CityQueue& queue) {
    // The clinic's job keeps no reminder on the device; a construction or a training is reminded by its
    // own key, another job by what it works on.
    if (job == Model::ItemUseJob::Heal) return;
    // The two kinds of ID fill the same pushID. A construction with target 12 moves reminder 12,
    // whereas a research moves the reminder numbered by its queue's own TargetID.
    const bool byKey = job == Model::ItemUseJob::Construction || job == Model::ItemUseJob::Train;
    const int32_t pushID = byKey ? static_cast<int32_t>(targetID) : queue.TargetID();
    // The queue was already shortened when this runs, so the remaining time counts to the new end.
    ShortenLocalPushNotification(pushID, queue.GetRemainTime(User().Time()));
}

// Moves a reminder by removing it and sending it again with a new time. Without a key for pushID
// there is no reminder to move and nothing happens.
void ItemController::ShortenLocalPushNotification(int32_t pushID, int32_t remainTime) {
    auto& manager = *LocalPushNotificationManager::Instance();
    const auto key = manager.GetPushKey(pushID);
    if (!key) return;
    manager.RemoveLocalPush(pushID);
    const auto row = Model::PushNotification::Get(*key);
    // The old reminder is already gone at this point, so a key without a table row leaves the job
    // with no reminder rather than one at the outdated time.
    if (!row) return;
    const DateTime local =
        LocalPushNotificationManager::Clock ? LocalPushNotificationManager::Clock() : TimeHelper::UtcNow();
    // The new time is the device's clock plus the remaining seconds: at 10:00:00 with 90 seconds
    // left it is 10:01:30. The seconds are widened to 64 bits first because the product in ticks
    // can pass the range of an int32.
    manager.SendLocalPush(pushID, DateTime(local.Ticks() + int64_t{remainTime} * TimeSpan::TicksPerSecond),
                          row->Desc(), row->Key(), row->SettingGroup());
}

void ItemController::UseBuffItem(const Model::Item& item, int32_t count, bool apply) {
    const auto taken = Model::TakeBuffItem(User(), item, count, apply);
    if (apply) ShowBuffItem(item, count, taken);
}

// The model reports what became of the buff, and at most one of the three hooks runs for it. The
// city scene installs the hooks, so each is tested before the call; without them the refreshes and
// the toast still happen.
void ItemController::ShowBuffItem(const Model::Item& item, int32_t count,
                                  const Model::ItemEffectTaken& taken) {
    const ModifierTrait trait = item.ModifierTrait();
    using Buff = Model::ItemEffectTaken::Buff;
    if (taken.buff == Buff::Started && buffQueue.StartQueue) buffQueue.StartQueue(trait);
    if (taken.buff == Buff::Overwritten && buffQueue.OverwriteQueue) buffQueue.OverwriteQueue(trait);
    if (taken.buff == Buff::Increased && buffQueue.IncreaseQueue) buffQueue.IncreaseQueue(trait, taken.added);
    if (trait == ModifierTrait::ProtectCity)
        SceneHelper::Content::CheckJailCollector();
    else if (trait == ModifierTrait::ActivateVip)
        SceneHelper::Content::UpdatedVIP();
    SceneHelper::Content::UpdateCityBuff();
    Toast(Model::ToastTrait::ItemUseToast, item.Name(), count);
}

// Starts a buff that comes with a membership without taking an item from the inventory or sending
// a request here. An unknown item, or one that is not a city buff, is ignored instead of failing.
void ItemController::ConsumeMembershipReward(int32_t itemID, int32_t count) {
    const auto item = Model::Item::Get(itemID);
    if (!item || !Model::CityBuff::Get(item->ModifierTrait())) return;
    // This run lets the model refuse the buff before the next line changes anything.
    UseBuffItem(*item, count, false);
    UseBuffItem(*item, count, true);
}

void ItemController::PurchaseChip() {
    auto& inventory = User().Inventory();
    if (!Model::Item::GetCurrency(Model::ItemCurrencyTrait::Chip)) return;
    // The price is read once and before PurchasedChip records the purchase, so the amount tested
    // against the gold is the amount paid. Holding exactly the price is enough.
    const int32_t price = inventory.GetChipPrice();
    if (inventory.Gold() < price) Fail(ExceptionCode::GeneralInsufficientChip);
    Wire::Send(game.Net(), Routes::Item::PurchaseChip);
    inventory.PayGold(price, false, true);
    inventory.PurchasedChip();
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
}

// Merges five gems into one of the next level, whose item ID is one higher. With item 100 and
// count 3 it removes 15 of item 100 and adds 3 of item 101.
void ItemController::StrengthenGem(int32_t itemID, int32_t count) {
    auto& inventory = User().Inventory();
    if (!Model::Item::Get(itemID + 1)) Fail(ExceptionCode::GemAlreadyMaxLevel);
    // Multiplied in 64 bits: a count of 500,000,000 needs 2,500,000,000, which an int32 cannot
    // hold. Wrapped round, it could pass the test below; as it is, the narrowing cast comes after
    // needed is known not to exceed the held count.
    const int64_t needed = int64_t{count} * 5;
    if (count < 1 || inventory.GetItemCount(itemID) < needed) Fail(ExceptionCode::GemNotEnough);
    inventory.RemoveItem(itemID, static_cast<int32_t>(needed));
    inventory.AddItem(itemID + 1, count);
    Wire::Send(game.Net(), Routes::Item::StrengthenGem, itemID, count);
}

// The seconds left on the city's shield, or 0 when there is no shield queue or it has run out.
int32_t ItemController::GetRemainShildTime() const {
    const auto& user = User();
    const auto queue = user.Buff().GetShieldQueue();
    if (!queue || queue->IsFinished(user.Now())) return 0;
    return queue->GetRemainSecond(user.Now());
}

// Broader than its name: a march that belongs to a rally also counts, whatever its status. It
// shows the toast itself, so callers just stop. The first matching march decides which message
// appears.
bool ItemController::IsBattleOn(const Model::User& user) const {
    for (const auto& [id, march] : user.World().Marches()) {
        if (!march) continue;
        if (march->Status() == Model::World::MarchStatus::Battle) {
            Toast(Model::ToastTrait::NoTeleportInBattle, std::string());
            return true;
        }
        if (march->Rally()) {
            Toast(Model::ToastTrait::NoTeleportJoinRally, std::string());
            return true;
        }
    }
    return false;
}

// ---- New-item marks ----

std::pair<int32_t, bool>* ReadItems::Find(int32_t itemID) {
    // The pointer leads into the vector, so it must not be kept across a call that adds or erases
    // marks.
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const auto& mark) { return mark.first == itemID; });
    return it == items.end() ? nullptr : &*it;
}

// A question that may write: an unknown item gets a mark in memory, but nothing is saved here.
// Losing that mark is harmless, because an item without one counts as new anyway.
bool ReadItems::IsNew(int32_t itemID) {
    if (const auto* mark = Find(itemID)) return mark->second;
    items.emplace_back(itemID, true);
    return true;
}

void ReadItems::Gained(int32_t itemID) {
    if (auto* mark = Find(itemID))
        mark->second = true;
    else
        items.emplace_back(itemID, true);
}

// The result tells SetReadItem whether anything changed, so that it can skip the save when the
// items were already read.
bool ReadItems::Read(int32_t itemID) {
    auto* mark = Find(itemID);
    if (!mark) return false;
    const bool wasNew = mark->second;
    mark->second = false;
    return wasNew;
}

// The returned reference stays valid only until the vector next grows or has entries erased.
std::pair<int32_t, bool>& ReadItems::AddNewItem(int32_t itemID) {
    return items.emplace_back(itemID, true);
}

// The test is on the key and not the count, so an item listed with a count of 0 keeps its mark.
void ReadItems::CleanUp(const ReadOnlySortedDictionary<int32_t, int32_t>& held) {
    std::erase_if(items, [&](const auto& mark) { return !held.ContainsKey(mark.first); });
}

// One player with one new item gives
// {"Version":0,"ReadItems":[{"UserID":7,"Items":[{"ItemID":101,"IsNew":true}]}]}. FromJson reads
// these same names, so they must change together, and ordered_json keeps the fields in the order
// written.
std::string InventoryPreferences::ToJson() const {
    nlohmann::ordered_json users_ = nlohmann::ordered_json::array();
    for (const auto& [userID, marks] : users) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& [itemID, isNew] : marks.Items())
            items.push_back({{"ItemID", itemID}, {"IsNew", isNew}});
        users_.push_back({{"UserID", userID}, {"Items", std::move(items)}});
    }
    return nlohmann::ordered_json{{"Version", ValidVersion}, {"ReadItems", std::move(users_)}}.dump();
}

namespace {
// A stored number read as a 32-bit integer: a fraction, or a number past int32's range, makes the document
// unreadable.
int32_t StoredInt32(const nlohmann::json& value) {
    if (const auto number = Model::TableJson::Int32Of(value)) return *number;
    throw std::invalid_argument("a stored number is not a 32-bit integer");
}
} // namespace

// Bad text does not reach the caller as an exception: parse errors, missing fields, wrong types
// and refused numbers all end in the catch block.
std::unique_ptr<InventoryPreferences> InventoryPreferences::FromJson(std::string_view text) {
    auto store = std::make_unique<InventoryPreferences>();
    if (text.empty()) return store;
    try {
        const auto json = nlohmann::json::parse(text);
        // The type is tested before get, so a version that is text or a fraction gives an empty
        // store without a warning, as does any integer other than ValidVersion.
        if (!json.is_object() || !json.contains("Version") || !json.at("Version").is_number_integer() ||
            json.at("Version").get<int64_t>() != ValidVersion)
            return store;
        for (const auto& user : json.at("ReadItems")) {
            // The limit counts the players kept, so repeated user IDs do not use it up.
            if (store->UserCount() >= MaxUsers) break;
            const int32_t userID = StoredInt32(user.at("UserID"));
            const bool known = std::any_of(store->users.begin(), store->users.end(),
                                           [&](const auto& entry) { return entry.first == userID; });
            if (known) continue;
            ReadItems marks;
            std::unordered_set<int32_t> seen;
            for (const auto& item : user.at("Items")) {
                if (static_cast<int32_t>(marks.Items().size()) >= MaxMarks) break;
                const int32_t itemID = StoredInt32(item.at("ItemID"));
                const bool isNew = item.at("IsNew").get<bool>();
                // insert reports false for an ID already seen, so for item 5 stored as read and
                // later as new, the read mark stays.
                if (seen.insert(itemID).second) marks.Items().emplace_back(itemID, isNew);
            }
            store->users.emplace_back(userID, std::move(marks));
        }
    } catch (const std::exception& e) {
        Logger::Warning("The stored new-item marks are unreadable and start empty: {0}",
                        {FormatArg(std::string(e.what()))});
        // A fresh store is returned, not the half-filled one, so one broken entry discards the
        // players read before it too.
        return std::make_unique<InventoryPreferences>();
    }
    return store;
}

std::unique_ptr<InventoryPreferences> InventoryPreferences::Load() {
    return FromJson(Motor::PlayerPrefs::GetString(Key));
}

// Writes every player in this store, not just the one that changed, so saving an outdated copy
// would bring back marks removed elsewhere.
void InventoryPreferences::Save() const {
    Motor::PlayerPrefs::SetString(Key, ToJson());
    Motor::PlayerPrefs::Save();
}

// The reference points into the users vector and is invalidated when a player is added or removed.
ReadItems& InventoryPreferences::Get(int32_t userID) {
    for (auto& [id, marks] : users)
        if (id == userID) return marks;
    users.emplace_back(userID, ReadItems());
    Save();
    return users.back().second;
}

void InventoryPreferences::DeleteUser(int32_t userID) {
    const auto found =
        std::find_if(users.begin(), users.end(), [&](const auto& entry) { return entry.first == userID; });
    if (found == users.end()) return;
    users.erase(found);
    Save();
}

// Works on a separately loaded store and leaves any copy in memory as it was, which is why the
// reset handler in the constructor drops its own copy afterwards.
void InventoryPreferences::ResetUser(int32_t userID) {
    Load()->DeleteUser(userID);
}

void InventoryPreferences::Delete() {
    Motor::PlayerPrefs::DeleteKey(Key);
}

ItemController::ItemController(GameController& game) : game(game) {
    userResetHandler =
        PrefsAssistor::AddUserResetHandler(PrefsAssistor::ResetOrder::InventoryMarks, [this](int64_t userID) {
            // Ids are 32-bit here: a wider one has no marks.
            if (userID < INT32_MIN || userID > INT32_MAX) return;
            InventoryPreferences::ResetUser(static_cast<int32_t>(userID));
            // The copy in memory would write the old marks back; the next use reads the stored ones.
            invenPrefs.reset();
        });
}

ItemController::~ItemController() {
    // The handler holds this controller's pointer, so it must be gone before the members are
    // destroyed.
    PrefsAssistor::RemoveUserResetHandler(userResetHandler);
}

void ItemController::LoadPrefs() {
    // Replaces the copy in memory. Marks that IsNew added without saving are lost, which changes
    // no answer.
    invenPrefs = InventoryPreferences::Load();
    auto& inventory = User().Inventory();
    inventory.ItemAdd = [this](int32_t itemID) { Inventory_ItemAdd(itemID); };
    inventory.AddPremadeItem = [] { SceneHelper::Content::UpdateProfile(); };
}

// After this call invenPrefs is set, and callers rely on that when they save through it directly.
ReadItems& ItemController::MyReadItems() {
    if (!invenPrefs) invenPrefs = InventoryPreferences::Load();
    return invenPrefs->Get(User().ID());
}

namespace {
bool InCategories(Model::ItemTrait trait) {
    return std::find(ItemController::InvenCategories.begin(), ItemController::InvenCategories.end(), trait) !=
           ItemController::InvenCategories.end();
}
} // namespace

void ItemController::GainedReadItem(const Model::Item& item) {
    if (!InCategories(item.Trait())) return;
    MyReadItems().Gained(item.ID());
    invenPrefs->Save();
    SceneHelper::Content::UpdateResource();
}

void ItemController::Inventory_ItemAdd(int32_t itemID) {
    if (const auto item = Model::Item::Get(itemID)) GainedReadItem(*item);
    SceneHelper::Content::UpdateResource();
}

// A null filter counts all inventory categories. Items held at 0 are skipped. Asking the marks can
// add to them, but the loop walks the inventory, a different container, so its iteration is not
// disturbed.
int32_t ItemController::CountNew(const Model::ItemTrait* only) {
    auto& marks = MyReadItems();
    int32_t count = 0;
    for (const auto& [itemID, held] : User().Inventory().Items()) {
        const auto item = Model::Item::Get(itemID);
        if (!item || held <= 0 || !InCategories(item->Trait())) continue;
        if (only && item->Trait() != *only) continue;
        if (marks.IsNew(itemID)) ++count;
    }
    return count;
}

int32_t ItemController::GetNewItemsCount() {
    return CountNew(nullptr);
}

int32_t ItemController::GetNewItemsCount(Model::ItemTrait itemTrait) {
    return InCategories(itemTrait) ? CountNew(&itemTrait) : 0;
}

bool ItemController::IsNewItem(int32_t itemID) {
    return MyReadItems().IsNew(itemID);
}

void ItemController::SetReadItem(int32_t itemID) {
    // The braces build a list holding this one ID; parentheses would build that many zeros.
    SetReadItem(std::vector<int32_t>{itemID});
}

void ItemController::SetReadItem(const std::vector<int32_t>& itemIDs) {
    auto& marks = MyReadItems();
    bool any = false;
    // Read stands before the or, so it runs for each ID even after one was found new. Swapped
    // round, the marks after the first new item would stay set.
    for (int32_t itemID : itemIDs)
        any = marks.Read(itemID) || any;
    if (!any) return;
    invenPrefs->Save();
    SceneHelper::Content::UpdateResource();
}

} // namespace Tarnwick::Skarvo::Client::Controller
