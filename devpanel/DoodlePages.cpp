/*
 * Fills the panel's pages with plain text rows and with rows that pair a caption with one or two
 * actions; an action that needs the user fetches it when it runs, so no page holds on to one. The
 * bulk adds test for overflow, send the request, change the local inventory and then call
 * UpdateResource, so a refused add leaves both sides alone. The building page turns one press into
 * a chain of single-level upgrades through Raise and LevelUp. The alliance page makes its rows
 * again in Rebuild, from the territory as it stands, and its requests leave that territory
 * unchanged.
 */
#include "devpanel/DoodlePages.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "core/Logger.h"
#include "core/StringFormat.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/EquipmentInfo.h"
#include "data/EquipmentRecipe.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/PremadeEquipment.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/Translator.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/EquipmentItem.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client::DevPanel {

using Controller::GameController;
using Model::ItemCurrencyTrait;
using Model::ResourceType;

namespace {

std::string Short(int32_t amount) {
    return UITextExtension::AsOmittedString(amount);
}

// The hook is optional: with none installed the displays are not refreshed, and the action that
// called this still completes.
void UpdateResource() {
    if (const auto& update = GameController::Instance()->Hooks().UpdateResource) update();
}

Controller::NetController& Net() {
    return GameController::Instance()->Net();
}

// The order here is the order of the rows on the cash page.
constexpr ItemCurrencyTrait Currencies[] = {
    ItemCurrencyTrait::Zuvirurir,       ItemCurrencyTrait::Spirit,     ItemCurrencyTrait::Chip,
    ItemCurrencyTrait::Medal,           ItemCurrencyTrait::Torch,      ItemCurrencyTrait::BahamutRing,
    ItemCurrencyTrait::SteelLock,       ItemCurrencyTrait::RelicOfLaw, ItemCurrencyTrait::RelicOfDivinity,
    ItemCurrencyTrait::RelicOfKnowledge};
constexpr ResourceType Resources[] = {ResourceType::Food, ResourceType::Wood, ResourceType::Iron,
                                      ResourceType::Mana};

// Null while there is no current user; the caption functions check for that and fall back to a
// text without the held amount, or with a count of 0.
std::shared_ptr<Model::User> User() {
    return DoodleUI::CurrentUserOrNull();
}

// A name in words for the enum name `raw` ("BahamutRing" -> "Bahamut ring").
std::string InWords(std::string_view raw) {
    std::string words;
    for (const char c : raw) {
        // A capital starts a new word except at the very start, where words is still empty:
        // "RelicOfLaw" gives "Relic of law". Each capital counts by itself, so a run of them would
        // be split letter by letter. The casts to unsigned char are needed because isupper and
        // tolower are undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(c)) && !words.empty()) {
            words.push_back(' ');
            words.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        } else {
            words.push_back(c);
        }
    }
    return words;
}

// The currency's item row; none where the table has none (the table's own look-up throws past its last
// currency).
std::shared_ptr<const Model::Item> CurrencyItem(ItemCurrencyTrait currency) {
    // A plain search over the currency items that skips empty entries, so an unknown currency ends
    // in null and not in an exception.
    for (const auto& item : Model::Item::GetAllCurrencyItem())
        if (item && item->CurrencyTrait() == currency) return item;
    return nullptr;
}

// The currency as the game names it: its item's name, or its kind in words where it has no item row.
std::string CurrencyName(ItemCurrencyTrait currency) {
    if (const auto item = CurrencyItem(currency); item && !item->Name().empty())
        return std::string(item->Name());
    return InWords(Model::ToString(currency));
}

} // namespace

// The subtraction is done in 64 bits, so it cannot itself overflow, whatever the amount. With an
// amount of 100,000,000 the limit is 2,047,483,647: holding exactly that is refused, while
// 2,047,483,646 is accepted and gives 2,147,483,646.
bool WouldOverflow(int32_t held, int32_t amount) {
    return static_cast<int64_t>(held) >= static_cast<int64_t>(std::numeric_limits<int32_t>::max()) - amount;
}

// ---- Cash ----

CashDoodleContent::CashDoodleContent() : Content(DoodleUI::ContentTrait::Cash) {
    AddContent(std::make_unique<DoodleUI::ContentItemBase>(std::string(" - Gold")));
    // The caption is a function and not a fixed text, so each evaluation reads the balance afresh
    // and shows the effect of the two actions.
    AddContent(std::make_unique<DoodleUI::TwoActionContentItem>(
        DoodleUI::ContentItemBase::NameFunction([] {
            const auto user = User();
            if (!user) return StringFormat::Format("Gold(+ {0} )", Short(addAmount));
            return StringFormat::Format("Gold( {0:N0}+ {1} )", user->Inventory().Gold(), Short(addAmount));
        }),
        [] {
            auto& inventory = User()->Inventory();
            // Tested before the send: a refusal after it would leave the server with an amount
            // that the local inventory never received.
            if (WouldOverflow(inventory.Gold(), addAmount)) return;
            Net().Send(Routes::Qa::AddCash, addAmount);
            inventory.DepositGold(addAmount, 0);
            UpdateResource();
        },
        "Reset",
        [] {
            auto& inventory = User()->Inventory();
            Net().Send(Routes::Qa::ResetCash);
            // The amount paid is the whole balance held at this moment, which brings the local
            // gold down to nothing.
            inventory.PayGold(inventory.Gold(), false, true);
            UpdateResource();
        }));
    AddContent(std::make_unique<DoodleUI::ContentItemBase>(std::string(" - Currency")));
    for (const ItemCurrencyTrait currency : Currencies) {
        // The row keeps the currency and hands it to the action as an argument, so the two actions
        // capture nothing. It is given twice below, once for each action.
        AddContent(std::make_unique<DoodleUI::TwoActionContentItemOf<ItemCurrencyTrait>>(
            DoodleUI::ContentItemBase::NameFunction([currency] {
                const auto user = User();
                if (!user)
                    return StringFormat::Format("{0}(+ {1} )", CurrencyName(currency), Short(addAmount));
                return StringFormat::Format("{0}( {1:N0}+ {2} )", CurrencyName(currency),
                                            user->Inventory().GetSubCurrency(currency), Short(addAmount));
            }),
            [](ItemCurrencyTrait trait) {
                auto& inventory = User()->Inventory();
                // A currency the item table has no row for cannot be held (the inventory refuses it with
                // ItemInvalidID, an error and a restart): nothing is added or sent, as for its reset.
                if (!CurrencyItem(trait)) return;
                if (WouldOverflow(inventory.GetSubCurrency(trait), addAmount)) return;
                Net().Send(Routes::Qa::AddCurrency, static_cast<int32_t>(trait), addAmount);
                inventory.AddSubCurrency(trait, addAmount);
                UpdateResource();
            },
            currency, "Reset",
            [](ItemCurrencyTrait trait) {
                auto& inventory = User()->Inventory();
                // The item row is needed for its ID as well: the local removal goes by item, while
                // the request names the currency.
                const auto item = CurrencyItem(trait);
                if (!item) return;
                // Read once, so that the request and the local removal use the same figure. With
                // nothing held the request still goes out, carrying 0, and the local removal is
                // skipped.
                const int32_t held = inventory.GetSubCurrency(trait);
                Net().Send(Routes::Qa::ResetCurrency, static_cast<int32_t>(trait), held);
                if (held > 0) inventory.RemoveItem(item->ID(), held);
                UpdateResource();
            },
            currency));
    }
}

// ---- Resources ----

ResourceDoodleContent::ResourceDoodleContent() : Content(DoodleUI::ContentTrait::Resource) {
    for (const ResourceType type : Resources) {
        // The same pair of actions as for a currency, but every resource type listed has its own
        // amount in the inventory, so no item row is looked up.
        AddContent(std::make_unique<DoodleUI::TwoActionContentItemOf<ResourceType>>(
            DoodleUI::ContentItemBase::NameFunction([type] {
                const auto user = User();
                if (!user)
                    return StringFormat::Format("{0}(+ {1} )", Model::ToString(type), Short(addAmount));
                return StringFormat::Format("{0}( {1:N0}+ {2} )", Model::ToString(type),
                                            user->Inventory().Resource().GetValue(type), Short(addAmount));
            }),
            [](ResourceType resource) {
                auto& inventory = User()->Inventory();
                // With this page's amount of 10,000,000 the add is refused from 2,137,483,647 held
                // upwards.
                if (WouldOverflow(inventory.Resource().GetValue(resource), addAmount)) return;
                Net().Send(Routes::Qa::AddResource, static_cast<int32_t>(resource), addAmount);
                inventory.IncreaseResource(resource, addAmount);
                UpdateResource();
            },
            type, "Reset",
            [](ResourceType resource) {
                auto& inventory = User()->Inventory();
                Net().Send(Routes::Qa::ResetResource, static_cast<int32_t>(resource));
                const int32_t held = inventory.Resource().GetValue(resource);
                // DecreaseResource takes all four amounts together, so the held amount goes into
                // the slot of the chosen type and the others stay 0. With 500 wood held this is
                // (0, 500, 0, 0), which leaves food, iron and mana as they were.
                Model::Resource whole(
                    resource == ResourceType::Food ? held : 0, resource == ResourceType::Wood ? held : 0,
                    resource == ResourceType::Iron ? held : 0, resource == ResourceType::Mana ? held : 0);
                inventory.DecreaseResource(whole);
                UpdateResource();
            },
            type));
    }
}

// ---- Buffs ----

BuffDoodleContent::BuffDoodleContent() : Content(DoodleUI::ContentTrait::Buff) {
    // The actions on this page capture the page itself because the restart is requested through
    // it. They make no change to the local buffs or quests.
    AddContent(std::make_unique<DoodleUI::ActionContentItem>(std::string("Remove Shield"), [this] {
        // Only a running shield is removed (and only then does the client restart).
        if (User()->Buff().GetShieldTime() <= TimeHelper::Now()) return;
        Net().Send(Routes::Qa::RemoveShield);
        RequestRestartApp();
    }));
    // Sent without looking at the local buffs, so a press restarts the client even when none is
    // running.
    AddContent(std::make_unique<DoodleUI::ActionContentItem>(std::string("Remove All Buffs"), [this] {
        Net().Send(Routes::Qa::RemoveAllBuffs);
        RequestRestartApp();
    }));
    AddContent(std::make_unique<DoodleUI::ActionContentItem>(std::string("Reset the daily quests"), [this] {
        Net().Send(Routes::Qa::QuestResetDailyResetTime);
        RequestRestartApp();
    }));
}

// ---- Buildings ----

BuildingDoodleContent::BuildingDoodleContent() : Content(DoodleUI::ContentTrait::Building) {
    // The rows are made once, from the buildings held at this moment. Without a user the
    // constructor leaves the page empty.
    const auto user = User();
    if (!user) return;
    for (const auto& [key, id] : user->City().Buildings()) {
        const auto building = Model::Building::Get(id);
        // Left out are buildings without a table row, those whose slot category is 0 and those
        // that cannot be upgraded. They get no key in buildingKeys either, so the castle's pass
        // over that list does not touch them.
        if (!building || static_cast<int32_t>(building->SlotCategory()) == 0 || !building->CanUpgrade())
            continue;
        buildingKeys.push_back(key);
        const std::string name = building->Name();
        // The name is fixed here, but the level is looked up by key at each evaluation, so it
        // follows the upgrades; a missing user or building shows as Lv.0. The capture "key = key"
        // copies the structured binding, which could not be captured by its plain name before
        // C++20.
        AddContent(std::make_unique<DoodleUI::ActionContentItemOf<int32_t>>(
            DoodleUI::ContentItemBase::NameFunction([name, key = key] {
                const auto current = User();
                const auto now = current ? current->City().GetBuilding(key) : nullptr;
                return StringFormat::Format("{0} Lv.{1}", name, now ? now->Level() : 0);
            }),
            [this](int32_t buildingKey) { UpgradeBuilding(buildingKey); }, key));
    }
}

void BuildingDoodleContent::UpgradeBuilding(int32_t key) {
    const auto user = User();
    auto& city = user->City();
    const auto building = city.GetBuilding(key);
    // A building at its last level has no level to take (the city's rule refuses it): nothing is sent.
    if (!building || !building->NextBuilding()) return;
    // Level and family are taken before Raise runs, since the pass below compares the other
    // buildings with the level the castle had before it went up.
    const int32_t castleLevel = building->Level();
    const bool castle = building->FamilyID() == castleID;
    // A building other than the castle is finished here. A castle that could not be raised ends
    // here too, so the others do not go up without it.
    if (!Raise(key, 0) || !castle) return;
    // The castle takes every listed building at its old level or lower up with it, each as the city's
    // rules allow it now that the castle stands higher.
    for (const int32_t other : buildingKeys) {
        if (other == key) continue;
        // Looked up again on each pass because Raise may already have lifted this building as a
        // requirement. With the castle going from 10 to 11, a building at 10 goes to 11 here,
        // while one that Raise has already brought to 11 is above the old level and is left alone.
        const auto row = city.GetBuilding(other);
        if (row && row->Level() <= castleLevel && city.CanRaise(other)) LevelUp(other);
    }
}

// Calls itself for the requirements, one level per call. False means that this building did not go
// up; requirements raised on the way keep their new levels, since nothing is rolled back.
bool BuildingDoodleContent::Raise(int32_t key, int depth) {
    auto& city = User()->City();
    const auto row = city.GetBuilding(key);
    const auto next = row ? row->NextBuilding() : nullptr;
    if (!next) return false;
    // What the next level requires goes up first, as far as its own requirements allow.
    if (depth < MaxRequirementDepth && next->Prerequisite()) {
        for (const int32_t required : next->Prerequisite()->Buildings()) {
            const auto wanted = Model::Building::Get(required);
            // Each pass lifts the held building of the required family by one level, or leaves the
            // loop. If level 5 is required and level 3 is held, two successful passes bring it
            // there: 3 to 4, then 4 to 5.
            while (wanted && !city.HasBuilding(required)) {
                const int32_t lower = city.GetKeyMaxLevel(wanted->FamilyID());
                // A key of 0 means there is no building of that family to lift, and this path does
                // not construct one. The building being raised cannot serve as its own
                // requirement, and a failed Raise would fail again, so each of these ends the
                // loop.
                if (lower == 0 || lower == key || !Raise(lower, depth + 1)) break;
            }
        }
    }
    // Asked after the requirements have gone up, because they can change the answer. It also
    // catches a requirement that the loop above had to give up on.
    if (!city.CanRaise(key)) return false;
    LevelUp(key);
    return true;
}

// Makes no test of its own: both callers ask CanRaise just before. One request goes out per level,
// followed at once by the same local upgrade, so the server receives the levels in the order they
// were taken here, requirements first.
void BuildingDoodleContent::LevelUp(int32_t key) {
    Net().Send(Routes::Qa::UpgradeBuilding, key);
    User()->City().Upgrade(key);
}

// ---- Items ----

ItemDoodleContent::ItemDoodleContent() : Content(DoodleUI::ContentTrait::Item) {
    // An ID without a row in the item table is dropped, so the rows below can use their item
    // without a null test.
    for (const int32_t id : ItemIDs)
        if (auto item = Model::Item::Get(id)) items.push_back(std::move(item));
    for (const int32_t id : PremadeEquipmentItemIDs)
        if (auto item = Model::Item::Get(id)) premadeEquipmentItems.push_back(std::move(item));

    for (const auto& item : items) {
        // The caption holds a shared pointer to the item row, while the action receives just the
        // ID. The count is read at each evaluation and is 0 without a user.
        AddContent(std::make_unique<DoodleUI::ActionContentItemOf<int32_t>>(
            DoodleUI::ContentItemBase::NameFunction([item] {
                const auto user = User();
                const int32_t count = user ? user->Inventory().GetItemCount(item->ID()) : 0;
                return StringFormat::Format("{0} ({1:N0}+ {2})", item->Name(), count, Short(addAmount));
            }),
            [](int32_t id) {
                auto& inventory = User()->Inventory();
                if (WouldOverflow(inventory.GetItemCount(id), addAmount)) return;
                Net().Send(Routes::Qa::AddItem, id, addAmount);
                inventory.AddItem(id, addAmount);
                UpdateResource();
            },
            item->ID()));
    }
    for (const auto& item : premadeEquipmentItems) {
        // The row is named after the equipment it yields, found from the premade entry through its
        // recipe to the first equipment listed there. A gap anywhere along that path leaves the
        // item's own name in place.
        const auto premade = Model::PremadeEquipment::Get(item->ID());
        const int32_t recipeID = premade ? premade->RecipeID() : 0;
        const auto recipe = Model::EquipmentRecipe::Get(recipeID);
        std::string name = item->Name();
        if (recipe && recipe->EquipmentInfo() && !recipe->EquipmentInfo()->empty() &&
            recipe->EquipmentInfo()->front())
            name = recipe->EquipmentInfo()->front()->Name();
        AddContent(std::make_unique<DoodleUI::ActionContentItemOf<int32_t>>(
            DoodleUI::ContentItemBase::NameFunction([name, recipeID] {
                const auto user = User();
                // Counts the user's equipment made from the same recipe, since the item itself is
                // not what the caption reports. Empty entries are skipped.
                int32_t made = 0;
                if (user)
                    for (const auto& [key, equipment] : user->Equipment().Equipments())
                        if (equipment && equipment->Recipe() == recipeID) ++made;
                return StringFormat::Format("Get {0} ({1})", name, made);
            }),
            [](int32_t id) {
                // One item per press, not the page's addAmount.
                Net().Send(Routes::Qa::AddItem, id, 1);
                User()->Inventory().AddItem(id, 1);
                UpdateResource();
            },
            item->ID()));
    }
}

// ---- Alliance ----

AllianceDoodleContent::AllianceDoodleContent() : Content(DoodleUI::ContentTrait::Alliance) {
    Rebuild();
}

// Runs from the constructor, on each Activate and after each Fill. The old rows are cleared first,
// so repeated calls do not pile up duplicates.
void AllianceDoodleContent::Rebuild() {
    ContentItems.clear();
    auto& alliances = Game().Alliance();
    const auto user = User();
    if (!alliances.Joined() || !user) {
        AddContent(std::make_unique<DoodleUI::ContentItemBase>(std::string("Join or Create Alliance")));
        return;
    }
    const auto& alliance = alliances.Alliance();
    const auto member = alliance->Member().Get(user->ID());
    // The member is looked up in the alliance's own list; a user missing from it gets the same
    // text row as one of a lower grade.
    if (!member || member->Grade() != Model::AllianceMemberGrade::Master) {
        AddContent(std::make_unique<DoodleUI::ContentItemBase>(std::string("Access Denied. (Master only)")));
        return;
    }
    const auto levels = alliance->Territory().BuildingLevels();
    for (const auto& family : Model::AllianceBuilding::Families()) {
        if (!family) continue;
        // A null pointer means that the family has not been built, which is different from any
        // stored level.
        const int32_t* level = levels.TryGet(family->ID());
        const bool built = level != nullptr;
        switch (family->Trait()) {
        case Model::AllianceBuildingTrait::Capital:
            if (built) {
                if (const auto building = Model::AllianceBuilding::Get(family->ID(), *level))
                    AddCapitalRows(*building);
            } else {
                // An unbuilt capital is offered at level 1, the first level to prepare.
                AddCapitalFill(1);
            }
            break;
        case Model::AllianceBuildingTrait::Addon:
            // Addons appear once the territory has at least one building of whatever family.
            if (levels.Count() == 0) break;
            // A built addon is passed at its current level, an unbuilt one at level 1.
            // AddAddonRows tells the two apart again by looking at the territory.
            if (const auto building = Model::AllianceBuilding::Get(family->ID(), built ? *level : 1))
                AddAddonRows(*building);
            break;
        default:
            break;
        }
    }
}

// Gives one row at most: a plain text while construction runs or when there is no further level,
// otherwise the row that fills the cost of the next level. A capital at level 3 is offered level
// 4.
void AllianceDoodleContent::AddCapitalRows(const Model::AllianceBuilding& building) {
    auto& territory = Game().Alliance().Alliance()->Territory();
    if (territory.IsConstructing(building.FamilyID())) {
        AddContent(std::make_unique<DoodleUI::ContentItemBase>(
            Localization::Translator::Get("$${0} 건설중...", {FormatArg(building.Name())})));
        return;
    }
    const auto next = building.NextBuilding();
    if (!next) {
        AddContent(std::make_unique<DoodleUI::ContentItemBase>(
            StringFormat::Format("{0} - Lv.MAX", building.Name())));
        return;
    }
    AddCapitalFill(next->Level());
}

void AllianceDoodleContent::AddAddonRows(const Model::AllianceBuilding& building) {
    auto& territory = Game().Alliance().Alliance()->Territory();
    if (territory.IsConstructing(building.FamilyID())) {
        AddContent(std::make_unique<DoodleUI::ContentItemBase>(
            Localization::Translator::Get("$${0} 건설중...", {FormatArg(building.Name())})));
        return;
    }
    // What the row fills depends on whether the addon stands: if built at level 2, the target is
    // level 3; if not built, it is the level 1 row that Rebuild passed in, not the one after it.
    std::shared_ptr<const Model::AllianceBuilding> target;
    const auto levels = territory.BuildingLevels();
    if (levels.ContainsKey(building.FamilyID())) {
        target = building.NextBuilding();
        if (!target) {
            AddContent(std::make_unique<DoodleUI::ContentItemBase>(
                Localization::Translator::Get("$${0} - Lv.MAX", {FormatArg(building.Name())})));
            return;
        }
    } else {
        target = Model::AllianceBuilding::Get(building.FamilyID(), building.Level());
    }
    if (!target) return;
    AddFill(target, AddonCaption(*target));
}

void AllianceDoodleContent::AddCapitalFill(int32_t level) {
    const auto building = Model::AllianceBuilding::Get(Model::AllianceBuilding::CapitalFamilyID(), level);
    // A level without a table row adds nothing to the page.
    if (!building) return;
    AddFill(building, CapitalCaption(level));
}

// The caption is a finished text here, unlike those of the other pages, so it changes only when
// Rebuild makes the row again. The target is held by shared pointer and passed to the action.
void AllianceDoodleContent::AddFill(std::shared_ptr<const Model::AllianceBuilding> target,
                                    std::string caption) {
    AddContent(
        std::make_unique<DoodleUI::ActionContentItemOf<std::shared_ptr<const Model::AllianceBuilding>>>(
            DoodleUI::ContentItemBase::NameFunction([caption = std::move(caption)] { return caption; }),
            [this](std::shared_ptr<const Model::AllianceBuilding> building) {
                if (building) Fill(*building);
            },
            std::move(target)));
}

void AllianceDoodleContent::Fill(const Model::AllianceBuilding& building) {
    // The local territory stays: the captions follow the server's territory updates.
    auto cost =
        building.Cost() ? std::make_shared<Model::Cost>(*building.Cost()) : std::make_shared<Model::Cost>();
    // The cost sent is a copy of the table's, so the shared row is not handed out; a level without
    // a cost sends an empty one.
    Net().Send(Routes::Qa::AllianceFullPreparedCost, building.FamilyID(), cost);
    // No answer is awaited, so the rows made here can still show the state before the request. A
    // later Activate reads the territory again.
    Rebuild();
}

// Compares what has been prepared for the building's family with the cost of this level. A level
// without a cost is ready at once.
bool AllianceDoodleContent::Ready(const Model::AllianceBuilding& building) const {
    if (!building.Cost()) return true;
    // Read without creating: the territory's prepared costs as they are (none yet: nothing prepared).
    const auto prepared = Game().Alliance().Alliance()->Territory().PreparedCosts();
    const auto* found = prepared.TryGet(building.FamilyID());
    // Stands in both when the family has no entry and when its entry is a null pointer. It is a
    // named local because held may refer to it until the return.
    const Model::Cost empty;
    const Model::Cost& held = found != nullptr && *found ? **found : empty;
    return held.Available(*building.Cost());
}

std::string AllianceDoodleContent::CapitalCaption(int32_t level) const {
    const auto building = Model::AllianceBuilding::Get(Model::AllianceBuilding::CapitalFamilyID(), level);
    // A level without a table row counts as not ready, so the caption falls back to the full cost
    // text.
    const bool ready = building && Ready(*building);
    return Localization::Translator::Get(
        ready ? "$$건설 준비 완료 (Capital Lv.{0})" : "$$Capital Lv.{0}(Full Cost)", {FormatArg(level)});
}

// The requirement is checked before the prepared cost, so an addon that still waits for another
// building says so even if its cost is ready. The caption just informs: the row's action is the
// same in each case.
std::string AllianceDoodleContent::AddonCaption(const Model::AllianceBuilding& building) const {
    const auto& territory = Game().Alliance().Alliance()->Territory();
    const auto prerequisite =
        building.Prerequisite() ? Model::AllianceBuilding::Get(building.Prerequisite()->AllianceBuildingID())
                                : nullptr;
    if (prerequisite) {
        const auto levels = territory.BuildingLevels();
        const int32_t* built = levels.TryGet(prerequisite->FamilyID());
        // The required building is named by its level 1 row, whatever level is needed; the
        // required row's own name serves where there is no such row.
        const auto first = Model::AllianceBuilding::Get(prerequisite->FamilyID(), 1);
        const std::string firstName = first ? first->Name() : prerequisite->Name();
        if (built == nullptr)
            return Localization::Translator::Get(
                "$${0}(Lv.{1}) - {2} 건설 필요",
                {FormatArg(building.Name()), FormatArg(building.Level()), FormatArg(firstName)});
        // If level 3 is required, a building at 2 asks for the upgrade, while one at 3 or higher
        // passes on to the test of the cost.
        if (*built < prerequisite->Level())
            return Localization::Translator::Get(
                "$${0}(Lv.{1}) - {2} 업그레이드 필요",
                {FormatArg(building.Name()), FormatArg(building.Level()), FormatArg(firstName)});
    }
    return Localization::Translator::Get(Ready(building) ? "$$건설 준비 완료 ({0} Lv.{1})"
                                                         : "$${0} Lv.{1}(Full Cost)",
                                         {FormatArg(building.Name()), FormatArg(building.Level())});
}

} // namespace Tarnwick::Skarvo::Client::DevPanel
