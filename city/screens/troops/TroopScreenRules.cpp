/*
 * Holds the rules behind the training, clinic and podium screens as free functions. Training picks
 * the category and tier to open with and checks a request before handing it to the city queue. The
 * clinic works out its capacity, sorts the entries and fills the selection; Preselect goes by list
 * order, so Order has to run first if high tiers are to take the places. The podium totals the
 * troops into sorted rows and writes formation icons.
 */
#include "city/screens/troops/TroopScreenRules.h"

#include <algorithm>

#include "city/buildings/CityQueueAccess.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "controllers/GameController.h"
#include "controllers/TrainingController.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/ModifierTrait.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/world/AllianceSite.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace TrainingRules {

Model::TroopCategory OpeningCategory(Model::TroopTrait trait) {
    switch (trait) {
    case Model::TroopTrait::Dragon:
        return Model::TroopCategory::Dragon;
    case Model::TroopTrait::Golem:
        return Model::TroopCategory::Golem;
    default:
        return Model::TroopCategory::Infantry;
    }
}

std::shared_ptr<TroopFactor> HighestUnlocked(const CategorizedTroopFactor& factors,
                                             Model::TroopCategory category, int32_t buildingLevel) {
    const auto* list = factors.GetFactors(category);
    if (list == nullptr || list->empty()) return nullptr;
    // The first tier is the fallback when nothing is unlocked. The loop has no early exit, so the
    // last match wins, which is the highest tier in an ascending list: required levels of 1, 4 and
    // 7 at building level 5 give the second entry.
    std::shared_ptr<TroopFactor> shown = list->front();
    for (const auto& factor : *list)
        if (factor->RequiredBuildingLevel() % 100 <= buildingLevel) shown = factor;
    return shown;
}

Selection Open(const CategorizedTroopFactor& factors, Model::TroopTrait trait, int32_t buildingLevel) {
    Selection selection;
    selection.categoryIndexOffset = selection.categoryIndex = factors.GetFirstCategoryIndex(trait);
    const auto shown = HighestUnlocked(factors, OpeningCategory(trait), buildingLevel);
    // Only a soldier moves the indices; dragons and golems stay on their first list's first tier.
    if (shown && shown->Trait() == Model::TroopTrait::Soldier) {
        // Category values count from 1 here and indices from 0, hence the - 1: value 3 with offset
        // 0 gives index 2. This needs the soldier lists to lie together in order of category
        // value, as AddCategoriesOf adds them.
        selection.categoryIndex = static_cast<int32_t>(shown->Category()) + selection.categoryIndexOffset - 1;
        selection.tierIndex = shown->Tier() - 1;
    }
    return selection;
}

bool WithinGolemCap(const Model::User& user, int32_t amount) {
    const int64_t cap = user.Status().GetFinalValue(Model::ModifierTrait::CapacityGolemValue);
    // Summed in 64 bits. Reaching the cap exactly is allowed: with a cap of 100 and 80 golems, 20
    // more pass and 21 do not.
    return cap >= static_cast<int64_t>(user.Army().TotalGolemCount()) + amount;
}

bool StartTraining(TrainingBuildingModel& building, const Model::Troop& troop, int32_t amount) {
    if (amount < 1) return false;
    auto* game = Controller::GameController::Instance();
    auto user = game != nullptr ? game->CurrentUser() : nullptr;
    if (!user) return false;
    std::shared_ptr<Model::Cost> perUnit;
    const auto cost = Controller::TrainingController::CalculateTrainingCost(*user, troop, amount, perUnit);
    // A null cost counts as affordable. This check precedes the golem cap, so a request failing
    // both shows only the cost popup.
    if (cost && !user->Inventory().Available(*cost)) {
        if (UIManager::Verify()) UIManager::Instance()->ShowNotEnoughCostPopup(*cost);
        return false;
    }
    if (troop.Category() == Model::TroopCategory::Golem && !WithinGolemCap(*user, amount)) {
        if (game->Presenter().CreateWarning)
            game->Presenter().CreateWarning(Localization::Translator::Get(GolemCapWarning));
        return false;
    }
    ICityQueueAccess* queues = CityQueueAccess::Current();
    if (queues == nullptr) return false;
    // The true below means only that the request was handed to the queue; no outcome is read back.
    queues->StartTraining(&building, troop.ID(), amount);
    return true;
}

} // namespace TrainingRules

namespace ClinicRules {

int32_t Capacity(const Model::User& user) {
    int32_t capacity = user.Status().GetFinalValue(Model::ModifierTrait::CapacityWoundedValue);
    auto* game = Controller::GameController::Instance();
    const auto alliance = game != nullptr ? game->CurrentAlliance() : nullptr;
    if (alliance) {
        const auto capital = alliance->Territory().CapitalSite();
        if (capital && capital->OnTerritory())
            capacity += alliance->Status().GetFinalValue(Model::ModifierTrait::CapacityWoundedValue, 0);
    }
    return capacity;
}

void Order(Entries& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // Included entries come first, then higher tiers, then lower category values; full ties
        // keep their given order.
        if (a->Exclude != b->Exclude) return !a->Exclude;
        if (a->Tier() != b->Tier()) return a->Tier() > b->Tier();
        return static_cast<int32_t>(a->Category()) < static_cast<int32_t>(b->Category());
    });
}

// Fills entries in order until the capacity is used up: with 100 places and counts of 60, 70 and
// 30 the selections become 60, 40 and 0. Excluded entries keep their selection and use no places.
void Preselect(Entries& entries, int32_t capacity) {
    int64_t total = 0;
    for (const auto& entry : entries) {
        if (entry->Exclude) continue;
        // Since total starts at 0 and is held at the capacity, this branch is for a negative
        // capacity.
        if (total > capacity) {
            entry->OrganizationalCount = 0;
        } else if (total + entry->Count() <= capacity) {
            entry->OrganizationalCount = entry->Count();
            total += entry->Count();
        } else {
            entry->OrganizationalCount = static_cast<int32_t>(capacity - total);
            total = capacity;
        }
    }
}

} // namespace ClinicRules

namespace PodiumRules {

Overview Read(const Model::User& user) {
    Overview overview;
    for (const auto& [id, count] : user.Army().Troops()) {
        (void)count;
        const auto troop = Model::Troop::Get(id);
        if (!troop || troop->Trait() == Model::TroopTrait::Golem) continue;
        // The factor reads the current player, not the user argument, so both must be the same
        // user for the figures to agree.
        auto factor = std::make_shared<PlayerTroopFactor>(troop);
        if (factor->TotalCount() <= 0) continue;
        overview.all += factor->TotalCount();
        overview.marching += factor->MarchingCount();
        overview.rows.push_back(std::move(factor));
    }
    std::stable_sort(overview.rows.begin(), overview.rows.end(), [](const auto& a, const auto& b) {
        if (a->Tier() != b->Tier()) return a->Tier() > b->Tier();
        return static_cast<int32_t>(a->Category()) < static_cast<int32_t>(b->Category());
    });
    // Wounded are summed over all types, without the golem filter used for the rows.
    for (const auto& [id, count] : user.Army().WoundedTroops())
        overview.wounded += count;
    return overview;
}

bool ConfirmFormation(std::vector<int32_t>& slotIcons, int32_t slot, int32_t iconID) {
    // Slots count from 1 and the vector is never grown; a rejected call leaves it unchanged.
    if (slot < 1 || slot > static_cast<int32_t>(slotIcons.size()) || iconID == 0) return false;
    slotIcons[slot - 1] = iconID;
    return true;
}

} // namespace PodiumRules

} // namespace Tarnwick::Skarvo::Client
