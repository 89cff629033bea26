#pragma once

// The view record of one item that every item list, slot and picker binds (its design row joined with the
// player's holding), the checks that come before a use, and the mapping of the inventory tabs to item
// kinds. A factor keeps no count of its own: Count reads the inventory on every access.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/Item.h"
#include "data/ItemTrait.h"
#include "data/ModifierTrait.h"
#include "data/ToastTrait.h"

namespace Tarnwick::Skarvo::Model {
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

namespace Controller {
class GameController;
} // namespace Controller

class ItemFactor {
public:
    // An id without a row leaves ItemData null.
    explicit ItemFactor(int32_t itemID);
    explicit ItemFactor(std::shared_ptr<const Model::Item> item);

    std::shared_ptr<const Model::Item> ItemData;
    int32_t ID() const { return ItemData ? ItemData->ID() : 0; }
    // Held by the current user now (0 without a logged-in player).
    int32_t Count() const;
    std::string Name() const { return ItemData ? ItemData->Name() : std::string(); }
    std::string Desc() const { return ItemData ? ItemData->Desc() : std::string(); }
    int32_t Cash() const { return ItemData ? ItemData->Cash() : 0; }
    int32_t Duration() const { return ItemData ? ItemData->ModifierDuration() : 0; }
    bool Useable() const { return ItemData && ItemData->Usable() != 0; }
    Model::ModifierTrait ModifierTrait() const {
        return ItemData ? ItemData->ModifierTrait() : Model::ModifierTrait::None;
    }
    int32_t ModifierValue() const { return ItemData ? ItemData->ModifierValue() : 0; }
};
using ItemFactorPtr = std::shared_ptr<ItemFactor>;

// The game hub the item screens use: the one given, else the hub's instance.
Controller::GameController& ItemScreensGame(Controller::GameController* given = nullptr);
// The logged-in player, or null.
Model::User* ItemScreensUser(Controller::GameController* given = nullptr);

// A toast through the hub's presenter (the UI manager's toast in the client).
void ShowItemToast(Model::ToastTrait trait, const std::string& target = "", int32_t number = 0);

// The pre-checks several screens run before a use; each returns true when the caller must stop.
class CheckUtility {
public:
    // A shield item shorter than the running shield's remaining time: toast NoUseShieldItem.
    static bool CheckRemainShieldTime(int32_t duration);
    // With captives held: the "ShieldHeroPrisoner" popup, whose OK runs `next`; true. Else false.
    static bool CheckUseSheildWithReleaseAllCaptives(std::function<void()> next);
    // At the top VIP level (VIP points) or the lord's top level (lord experience): its toast, true.
    static bool CheckCurrentValueIsMax(Model::ModifierTrait trait);
};

// The inventory popup's tabs and the item kind each lists.
enum class InventoryTab : int32_t { Resources = 0, Buff = 1, Tactics = 2, Etc = 3 };
enum class InventoryCategory : int32_t { Inventory = 0, Shop = 1 };
// Tab value + 2 for the four tabs; any other value: Invalid.
Model::ItemTrait ToItemTrait(InventoryTab tab);

} // namespace Tarnwick::Skarvo::Client
