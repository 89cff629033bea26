/*
 * Weighs one action against the player's current state and yields both a verdict and the rows that
 * explain it. Evaluate makes one pass over queue, prerequisites, cost items and resources;
 * ScrollListData runs it with rows and Condition without, so both share the same checks. Each
 * failed check goes through LowerCondition, which keeps the lowest value, so the order of the
 * checks shapes the row list but not the verdict. Click actions built for cost rows open the
 * scene's purchase popup and, once it closes, refresh their row and call the owner's update
 * callback.
 */
#include "hud/widgets/Requirement.h"

#include <array>

#include "app/assets/AssetAssist.h"
#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "core/Logger.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceResearch.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ItemTrait.h"
#include "data/Research.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "hud/widgets/PurchasePopup.h"
#include "hud/widgets/ScenePopups.h"
#include "model/alliance/Alliance.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Model::ResourceType;

// Fixes the order in which resource rows appear; a resource type missing from this array would be
// neither shown nor checked.
constexpr std::array<ResourceType, 4> kResourceOrder{ResourceType::Food, ResourceType::Wood,
                                                     ResourceType::Iron, ResourceType::Mana};

// Items whose shortfall is told by the not-enough toast, not sold in the purchase popup.
bool ShownAsNotEnough(const Model::Item& item) {
    // Shard is matched by the item's trait, the other three by its currency trait; either match is
    // enough.
    const auto currency = item.CurrencyTrait();
    return item.Trait() == Model::ItemTrait::Shard || currency == Model::ItemCurrencyTrait::Torch ||
           currency == Model::ItemCurrencyTrait::Medal || currency == Model::ItemCurrencyTrait::Spirit;
}

} // namespace

// The scene is looked up on every call, so the result follows scene changes and should not be kept
// across them. CurrentScenePopupAs casts the result dynamically, and a null passes through that
// cast as null.
Motor::Component* Detail::CurrentScenePopup(std::string_view slot) {
    Scene* scene = SceneManager::Instance()->CurrentScene();
    auto lazy = scene != nullptr ? scene->GetPopupLazy(slot) : nullptr;
    return lazy ? lazy->Value() : nullptr;
}

// The slot name comes from the interface itself. A component found there that does not implement
// the interface also gives null, so callers have one case to handle.
IPurchasePopup* IPurchasePopup::OfCurrentScene() {
    return CurrentScenePopupAs<IPurchasePopup>();
}

// The controller is kept by reference and its address goes into the click actions, so it must
// outlive this object and the rows handed out. A null queue helper, prerequisite or cost is
// allowed and makes Evaluate skip that part.
Requirement::Requirement(Controller::GameController& game, std::shared_ptr<const Model::Cost> cost,
                         std::shared_ptr<const Model::Prerequisite> prerequisite,
                         std::shared_ptr<ICityQueueHelper> queueHelper, std::string queueName,
                         RequirementSprite queueIcon, RequirementClick shortenQueue,
                         std::function<void()> updatedListData, BuildingFocusHandler focusOnBuilding)
    : game(game), queueHelper(std::move(queueHelper)), queueName(std::move(queueName)),
      queueIcon(std::move(queueIcon)), shortenQueue(std::move(shortenQueue)),
      prerequisite(std::move(prerequisite)), focusOnBuilding(std::move(focusOnBuilding)),
      cost(std::move(cost)), updatedListData(std::move(updatedListData)) {}

// With the helper and prerequisite null, Evaluate goes straight to the cost, so the verdict can
// then only be about items, resources or a missing player.
Requirement::Requirement(Controller::GameController& game, std::shared_ptr<const Model::Cost> cost,
                         std::function<void()> updatedListData)
    : Requirement(game, std::move(cost), nullptr, nullptr, {}, nullptr, {}, std::move(updatedListData), {}) {}

// The returned reference is to the member vector, so the next call replaces its contents; a caller
// that needs the old list must copy the vector. Rows are shared pointers and survive in such a
// copy.
const std::vector<RequirementRow>& Requirement::ScrollListData() {
    scrollListData = {};
    requirementCondition = RequirementCondition::Invalid;
    Evaluate(true);
    return scrollListData;
}

// Leaves the row list from the last ScrollListData call untouched, so it can be asked while a list
// is on display.
RequirementCondition Requirement::Condition() {
    Evaluate(false);
    return requirementCondition;
}

// For example, from Satisfied (7) a short resource gives 5, a missing unpurchasable item then
// gives 3, and a later short resource leaves it at 3. Evaluate resets the value first, so a
// verdict lowered from outside lasts only until the next evaluation.
void Requirement::LowerCondition(RequirementCondition value) {
    if (value < requirementCondition) requirementCondition = value;
}

// Starts from the best verdict and lets failed checks pull it down. Checks go on after a failure,
// because the list has to show the other requirements too.
void Requirement::Evaluate(bool withRows) {
    requirementCondition = RequirementCondition::Satisfied;
    const std::shared_ptr<Model::User>& user = game.CurrentUser();
    if (!user) {
        Logger::Error("Requirement evaluated without a logged-in player.", {});
        // Invalid is the lowest value, so all the yes-or-no questions in the header answer false
        // when nobody is logged in.
        requirementCondition = RequirementCondition::Invalid;
        return;
    }

    // 1. The building's queue.
    if (queueHelper && queueHelper->IsQueueing()) {
        // The row is built even when no rows are wanted; Add then drops it.
        Add(withRows,
            std::make_shared<RequirementQueueData>(queueIcon, queueName, shortenQueue, queueHelper));
        // QueueFilled ranks below all the other failures, so a busy queue decides the verdict
        // whatever the later checks find.
        LowerCondition(RequirementCondition::QueueFilled);
    }

    // 2. Prerequisites.
    if (prerequisite) {
        for (const int32_t buildingID : prerequisite->Buildings()) {
            const auto required = Model::Building::Get(buildingID);
            if (!required) {
                // A prerequisite that names no building cannot be met.
                Logger::Error("Requirement: no building {0} in the design data.", {buildingID});
                // No row is added here, so the verdict can be unsatisfied while no row in the list
                // shows an unmet building.
                LowerCondition(RequirementCondition::PrerequisiteUnsatisfied);
                continue;
            }
            // The prerequisite names a building at a certain level, and the player's level is
            // looked up by that building's ID. With level 10 required, a current level of 7 fails
            // and 10 passes.
            const int32_t current = user->City().GetCurrentLevel(required->ID());
            if (withRows) {
                RequirementClick click;
                if (focusOnBuilding) {
                    // The handler is copied into a local so that the lambda holds its own copy and
                    // does not reach back into this object, which may be gone when the row is
                    // clicked.
                    const BuildingFocusHandler focus = focusOnBuilding;
                    click = RequirementClick([focus, required](void* sender, EventArgs<>&) {
                        BuildingFocusArgs args(required);
                        focus(sender, args);
                    });
                }
                Add(withRows, std::make_shared<RequirementConditionData>(
                                  AssetAssist::LoadIcon("Icon_128_CityBuff"), required->Name(), click,
                                  Localization::Translator::Get("$$Lv."), current, required->Level()));
            }
            if (current < required->Level()) LowerCondition(RequirementCondition::PrerequisiteUnsatisfied);
        }

        // The same target and count serve both research checks below; which one applies depends on
        // which table contains the target. A count of zero or less switches both off.
        const int32_t target = prerequisite->TargetID();
        const int32_t count = prerequisite->Count();
        if (count > 0 && Model::Research::Contains(target)) {
            const int32_t total = user->Research().GetTotalCount(target);
            if (withRows) {
                const auto category = Model::Research::GetCategory(target);
                // An unknown category leaves the placeholder empty instead of dropping the row.
                const std::string name = TextKey::Get("UITextResearchPrerequisition",
                                                      {category ? category->Name() : std::string()});
                Add(withRows, std::make_shared<RequirementConditionData>(
                                  AssetAssist::LoadIcon("Icon_128_Management"), name, RequirementClick(),
                                  std::string(), total, count));
            }
            if (total < count) LowerCondition(RequirementCondition::PrerequisiteUnsatisfied);
        }
        if (count > 0 && Model::AllianceResearch::Contains(target)) {
            // Outside an alliance no alliance research counts.
            const auto& alliance = game.CurrentAlliance();
            // Being in no alliance counts as a total of 0, which fails whenever this branch is
            // reached, since count is at least 1. Alliance research lowers the verdict without
            // adding a row.
            const int32_t total = alliance ? alliance->Research().GetTotalCount(target) : 0;
            if (total < count) LowerCondition(RequirementCondition::PrerequisiteUnsatisfied);
        }

        const int32_t allianceBuildingID = prerequisite->AllianceBuildingID();
        // Unlike alliance research, this check is skipped for a player outside an alliance and
        // then leaves the verdict alone.
        if (allianceBuildingID != 0 && game.Alliance().Joined() && game.CurrentAlliance()) {
            const int32_t family = Model::AllianceBuilding::GetFamilyID(allianceBuildingID);
            const int32_t level = Model::AllianceBuilding::GetLevel(allianceBuildingID);
            // The ID is split into family and level, and the alliance's buildings are looked up by
            // family. A family with no entry counts as not built. This failure (6) ranks just
            // under Satisfied, so it is the final verdict only when nothing else falls short.
            const int32_t* built = game.CurrentAlliance()->Territory().BuildingLevels().TryGet(family);
            if (built == nullptr || *built < level)
                LowerCondition(RequirementCondition::NotEnoughAllainceBuilding);
        }
    }

    if (!cost) return;

    // 3. Cost items, in ascending item id.
    const auto items = cost->Items();
    const bool hasItems = !items.Equals(nullptr); // a cost read without an item map holds none
    if (hasItems) {
        for (const auto& [itemID, count] : items) {
            const int32_t owned = user->Inventory().GetItemCount(itemID);
            const auto item = Model::Item::Get(itemID);
            if (withRows) {
                auto row = std::make_shared<RequirementConditionData>(
                    item ? AssetAssist::LoadItemIcon(itemID) : nullptr, item ? item->Name() : std::string(),
                    RequirementClick(), std::string(), owned, count);
                // The click is set after construction because it needs a pointer to the row it
                // will refresh.
                row->ClickAction = ItemClick(item, count, row);
                Add(withRows, row);
            }
            // An item ID with no design data counts as not purchasable. A short purchasable item
            // gives 4 and a short unpurchasable one 3, and IsInstantable accepts only values above
            // 3.
            if (owned < count)
                LowerCondition(item && item->Purchasable() ? RequirementCondition::PurchasableItemLacked
                                                           : RequirementCondition::ItemLacked);
        }
    }

    // 4. Cost resources: food, wood, iron, mana, whatever the cost's layout.
    const auto resource = cost->Resource();
    if (!resource) return;
    for (const ResourceType type : kResourceOrder) {
        const int32_t required = resource->GetValue(type);
        // Resources the cost does not ask for get no row.
        if (required < 1) continue;
        const int32_t owned = user->Inventory().Resource().GetValue(type);
        if (withRows) {
            auto row = std::make_shared<RequirementConditionData>(AssetAssist::LoadResourceIcon(type),
                                                                  std::string(), RequirementClick(),
                                                                  std::string(), owned, required);
            row->ClickAction = ResourceClick(type, required, row);
            Add(withRows, row);
        }
        // A short resource gives 5, so it does not hide a short item (3 or 4) found earlier.
        if (owned < required) LowerCondition(RequirementCondition::ResourceLacked);
    }
}

// Chooses between three clicks: the not-enough toast for the listed traits, none for an unknown or
// unpurchasable item, and the purchase popup for the rest. The trait test comes first, so those
// items show the toast even when they are purchasable.
RequirementClick Requirement::ItemClick(const std::shared_ptr<const Model::Item>& item, int32_t count,
                                        const std::shared_ptr<RequirementConditionData>& row) const {
    if (!item) return {};
    if (ShownAsNotEnough(*item)) {
        // The toast is given the complete cost, not just this item. Sharing ownership keeps the
        // cost alive for as long as the row can be clicked.
        const std::shared_ptr<const Model::Cost> whole = cost;
        return RequirementClick(
            [whole](void*, EventArgs<>&) { UIManager::Instance()->ShowNotEnoughCostPopup(*whole); });
    }
    // An item the shop does not sell offers no purchase.
    if (!item->Purchasable()) return {};
    Controller::GameController* hub = &game;
    const std::function<void()> updated = updatedListData;
    // The row owns this click action, so a strong pointer back to the row would form a cycle and
    // neither would ever be freed.
    const std::weak_ptr<RequirementConditionData> weakRow = row;
    return RequirementClick([hub, item, count, updated, weakRow](void*, EventArgs<>&) {
        // Looked up at click time, so the popup belongs to the scene current then and not to the
        // one in which the row was built.
        IPurchasePopup* popup = IPurchasePopup::OfCurrentScene();
        if (popup == nullptr) {
            Logger::Error("Requirement: the scene has no purchase popup.", {});
            return;
        }
        const int32_t itemID = item->ID();
        popup->Open(
            item, count,
            [hub, itemID, updated, weakRow] {
                const auto refreshed = weakRow.lock();
                // The row may have been dropped by a rebuilt list, or the player may have logged
                // out, while the popup was open. In both cases the update callback is skipped as
                // well.
                if (!refreshed || !hub->CurrentUser()) return;
                // The count is read afresh from the inventory, so the row is right whether or not
                // something was bought before the popup closed.
                refreshed->UpdateCurrentValue(hub->CurrentUser()->Inventory().GetItemCount(itemID));
                if (updated) updated();
            },
            0);
    });
}

// Works like the purchase branch of ItemClick, with the same weak row and late popup lookup, but
// any short or met resource gets the click since there is no purchasable test.
RequirementClick Requirement::ResourceClick(ResourceType type, int32_t amount,
                                            const std::shared_ptr<RequirementConditionData>& row) const {
    Controller::GameController* hub = &game;
    const std::function<void()> updated = updatedListData;
    const std::weak_ptr<RequirementConditionData> weakRow = row;
    return RequirementClick([hub, type, amount, updated, weakRow](void*, EventArgs<>&) {
        IPurchasePopup* popup = IPurchasePopup::OfCurrentScene();
        if (popup == nullptr) {
            Logger::Error("Requirement: the scene has no purchase popup.", {});
            return;
        }
        // The amount passed is the full requirement, not the shortfall: with 300 owned of 500
        // required, the popup receives 500.
        popup->Open(type, amount, [hub, type, updated, weakRow] {
            const auto refreshed = weakRow.lock();
            if (!refreshed || !hub->CurrentUser()) return;
            refreshed->UpdateCurrentValue(hub->CurrentUser()->Inventory().Resource().GetValue(type));
            if (updated) updated();
        });
    });
}

} // namespace Tarnwick::Skarvo::Client
