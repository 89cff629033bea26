/*
 * Ties the time-shortening popup to one alliance construction. Create packs the family ID into a
 * factor, SetupContents reads that factor to find the matching construction queue and the held
 * items for the strip, and the small overrides answer the timer questions from that queue. The
 * state they share is buildingQueue: without it there is no timer and zero seconds left. Closing
 * drops it, so a new opening relies on SetupContents to find it again.
 */
#include "alliance/territory/UIAllianceBuildingShortenPopup.h"

#include <algorithm>

#include "alliance/AllianceScreenHelpers.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/Item.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/UISound.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::ModifierTrait;

PopupAllianceBuildingShortenFactor::PopupAllianceBuildingShortenFactor(
    std::shared_ptr<const Model::Popup> data, std::optional<std::string> title,
    std::optional<std::string> message, int32_t currentAmount, int32_t maxAmount, int32_t familyID,
    OkHandler ok, NoHandler no, bool isBackgroundDisabled)
    : PopupItemSliderFactor(std::move(data), std::move(title), std::move(message), std::move(ok),
                            std::move(no), isBackgroundDisabled),
      BuildingFamilyID(familyID) {
    // These members belong to the base classes, so they are assigned here; the initializer list
    // can name only this class's own fields.
    CurrentAmount = currentAmount;
    MaxAmount = maxAmount;
    CloseAfterOK = true;
    ItemModifierTrait = ModifierTrait::ShortenAllianceConstructionValue;
    IsBuying = false;
}

UIAllianceBuildingShortenPopup* UIAllianceBuildingShortenPopup::Create(UIManager& ui,
                                                                       std::string_view popupID,
                                                                       int32_t familyID,
                                                                       PopupFactor::OkHandler ok) {
    auto data = ui.GetPopup(popupID);
    if (!ui.CheckDataAndOverwrite(popupID, data)) return nullptr;
    ui.RegisterCommonPopupPath<UIAllianceBuildingShortenPopup>(AssetPath);
    auto factor = std::make_shared<PopupAllianceBuildingShortenFactor>(
        data, std::nullopt, std::nullopt, 0, 0, familyID, std::move(ok), nullptr, false);
    // The factor's constructor has just set this to true, so the override has to come after
    // make_shared.
    factor->CloseAfterOK = false;
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return ui.LoadPopup<UIAllianceBuildingShortenPopup>(std::move(factor), nullptr);
}

// Clamped at zero, so a remainder of -5 would read as 0, the same answer as without a queue.
int32_t UIAllianceBuildingShortenPopup::SecondsLeft() const {
    return buildingQueue ? std::max(buildingQueue->GetRemainSecond(TimeHelper::Now()), 0) : 0;
}

void UIAllianceBuildingShortenPopup::SetupContents() {
    const auto* f = GetFactor<PopupAllianceBuildingShortenFactor>();
    if (f == nullptr) return;
    buildingFamilyID = f->BuildingFamilyID;
    // Dropped first, so that without a current alliance the queue of an earlier opening does not
    // stay behind.
    buildingQueue.reset();
    if (const Model::Alliance* alliance = AllianceScreens::CurrentAlliance()) {
        auto& territory = alliance->Territory();
        const auto family = Model::AllianceBuilding::GetFamily(buildingFamilyID);
        // Only a known family with the Flag trait takes the flag queue; an unknown family ID falls
        // to the metro queue.
        buildingQueue = family && family->Trait() == Model::AllianceBuildingTrait::Flag
                            ? territory.FlagConstruction()
                            : territory.MetroConstruction();
        startTime = territory.GetBuildStartTime(buildingFamilyID);
        endTime = territory.GetBuildEndTime(buildingFamilyID);
    }
    std::vector<std::shared_ptr<const Model::Item>> held;
    Model::User* user = AllianceScreens::Me();
    // Without a user nothing qualifies, so the strip is filled with an empty list and NoTarget
    // runs.
    for (const auto& item : Model::Item::All())
        if (item && item->ModifierTrait() == f->ItemModifierTrait && user != nullptr &&
            user->Inventory().GetItemCount(item->ID()) > 0)
            held.push_back(item);
    FillStrip(held);
    if (held.empty()) NoTarget();
}

// An end time of MaxValue counts as no timer even when a queue exists.
bool UIAllianceBuildingShortenPopup::HasTimer() const {
    return buildingQueue != nullptr && endTime != DateTime::MaxValue;
}

// A missing queue reads as not finished, so a closed popup does not report an ended construction.
bool UIAllianceBuildingShortenPopup::TimerDone() const {
    return buildingQueue != nullptr && buildingQueue->IsFinished(TimeHelper::Now());
}

void UIAllianceBuildingShortenPopup::ClosePopupMenu() {
    UITimeShortenPopup::ClosePopupMenu();
    buildingFamilyID = 0;
    buildingQueue.reset();
}

} // namespace Tarnwick::Skarvo::Client
