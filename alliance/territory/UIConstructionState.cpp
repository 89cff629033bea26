/*
 * Drives the progress area of one running alliance construction and its speed-up flow.
 * UpdateConstructUI picks the family and stores its start and end times; LateUpdate then redraws
 * the bar and the remaining time from those stored values until the ratio reaches one and the
 * object hides itself. The speed-up button leads to a popup of held items or to a purchase, and
 * the popup's answer comes back through OnSpeedUpItemUse. Both speed-up paths act on the family
 * last given to UpdateConstructUI, so that call has to come first.
 */
#include "alliance/territory/UIConstructionState.h"

#include <cmath>

#include "alliance/AllianceScreenHelpers.h"
#include "alliance/territory/UIAllianceBuildingPreparation.h"
#include "alliance/territory/UIAllianceBuildingShortenPopup.h"
#include "controllers/ItemController.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/Item.h"
#include "data/Popup.h"
#include "data/Translator.h"
#include "hud/widgets/PurchasePopup.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceBuilding;
using Model::AllianceBuildingTrait;
using Model::ModifierTrait;

void UIConstructionState::Awake() {
    UIMonoObject::Awake();
    Bind();
}

void UIConstructionState::Bind() {
    // Awake and UpdateConstructUI both come here, whichever runs first; the flag keeps the lookups
    // and the button's action to a single pass, even when a child was not found.
    if (bound) return;
    bound = true;
    name = FindLabel("Name", transform());
    if (Motor::Transform* bar = AllianceScreens::Under(transform(), "Slider")) {
        slider = FindSlider("Slider", transform());
        time = FindLabel("Time_Bg/Text", bar);
    }
    if (Motor::Transform* button = AllianceScreens::Under(transform(), "Btn"))
        if (Button* speedUp = FindButton(button))
            speedUp->SetAction([this](void*, EventArgs<>&) { ClickSpeedUp(); });
}

std::shared_ptr<const AllianceBuilding> UIConstructionState::GetBuidling(int32_t family) {
    // Rows are addressed as family plus level. For a family numbered 1000, a flag gives 1001, a
    // building at level 3 gives 1004, one not yet built gives 1001, and a capital registered at
    // level 1 whose first construction still runs gives 1001 rather than 1002.
    const auto row = AllianceBuilding::GetFamily(family);
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (!row) return nullptr;
    if (row->Trait() == AllianceBuildingTrait::Flag) return AllianceBuilding::Get(family + 1);
    int32_t level = 0;
    if (alliance != nullptr)
        if (const int32_t* built = alliance->Territory().BuildingLevels().TryGet(family)) level = *built;
    // A non-zero level can only have been read from an alliance, so the level test also guards the
    // pointer used in the rest of the condition.
    if (row->Trait() == AllianceBuildingTrait::Capital && level != 0 &&
        alliance->Territory().CapitalSiteKey() != 0 && !alliance->Territory().CapitalFinishedConstruction())
        return AllianceBuilding::Get(family + level);
    return AllianceBuilding::Get(family + level + 1);
}

bool UIConstructionState::UpdateConstructUI(int32_t family) {
    Bind();
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance == nullptr) return false;
    // familyID and endTime are replaced even when the area is then hidden; startTime changes only
    // when it is shown.
    familyID = family;
    auto& territory = alliance->Territory();
    endTime = territory.GetBuildEndTime(family);
    // MaxValue counts as no construction, and an end equal to the current time counts as finished.
    if (endTime == DateTime::MaxValue || !(endTime > AllianceScreens::Now())) {
        gameObject()->SetActive(false);
        return false;
    }
    gameObject()->SetActive(true);
    // Without a row the label keeps its earlier text. With three flags counted the text is "#3"
    // and the flag's name; other buildings put the level text first.
    if (const auto building = GetBuidling(family)) {
        const std::string text =
            building->Trait() == AllianceBuildingTrait::Flag
                ? StringFormat::Format("#{0} {1}",
                                       {FormatArg(territory.FlagCount()), FormatArg(building->Name())})
                : StringFormat::Format("{0} {1}", {FormatArg(UITextExtension::AsLevelText(building->Level())),
                                                   FormatArg(building->Name())});
        AllianceScreens::SetText(name.Get(), text);
    }
    startTime = territory.GetBuildStartTime(family);
    UIAllianceBuildingPreparation::CheckedConstruct(family);
    // Fills the bar and the time at once instead of leaving the previous family's values until the
    // next LateUpdate.
    UpdateConstruction();
    return true;
}

void UIConstructionState::UpdateConstruction() {
    const DateTime now = AllianceScreens::Now();
    const float ratio = TimeHelper::Ratio(startTime, endTime, now);
    // Once this hides the object, LateUpdate skips it, so nothing here shows it again until
    // UpdateConstructUI finds a running construction.
    if (ratio >= 1.0f) {
        gameObject()->SetActive(false);
        return;
    }
    if (Slider* bar = slider.Get()) bar->SetValue(ratio);
    if (Label* label = time.Get()) label->SetLabel(UITextExtension::AsSimpleTime(endTime - now));
}

void UIConstructionState::LateUpdate() {
    if (gameObject()->activeInHierarchy()) UpdateConstruction();
}

bool UIConstructionState::OpenShortenPopup() {
    Model::User* user = AllianceScreens::Me();
    // False means that no popup was opened: no user, no shortening item in the inventory, or no UI
    // manager. ClickSpeedUp goes on to the purchase in all three cases.
    if (user == nullptr ||
        user->Inventory().GetItemList(ModifierTrait::ShortenAllianceConstructionValue).empty())
        return false;
    if (!UIManager::Verify()) return false;
    UIAllianceBuildingShortenPopup::Create(
        *UIManager::Instance(), "Accelbuilding", familyID,
        [this](void*, EventArgs<CommonPopupBase*>& e) { OnSpeedUpItemUse(e.Value()); });
    return true;
}

void UIConstructionState::ClickSpeedUp() {
    if (OpenShortenPopup()) return;
    // Nothing to use: the scene's purchase of the first speed-up item, aimed at this construction.
    for (const auto& item : Model::Item::All())
        if (item && item->ModifierTrait() == ModifierTrait::ShortenAllianceConstructionValue) {
            // The search ends at the first matching item even if the scene has no purchase popup.
            if (IPurchasePopup* purchase = IPurchasePopup::OfCurrentScene())
                purchase->Open(item, 0, nullptr, familyID);
            return;
        }
}

void UIConstructionState::OnSpeedUpItemUse(CommonPopupBase* sender) {
    auto* popup = dynamic_cast<UIAllianceBuildingShortenPopup*>(sender);
    if (popup == nullptr || !UIManager::Verify()) return;
    UIManager& ui = *UIManager::Instance();
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    // The construction can end while the popup is open, so its state is asked again before an item
    // is spent.
    if (alliance == nullptr || !alliance->Territory().IsConstructing(familyID)) {
        ui.CreateBasicPopup("AllianceBuildingAlreadyDone");
        return;
    }
    Controller::GameController* game = AllianceScreens::Hub();
    if (game == nullptr) return;
    // The division drops the fraction: 90.7 seconds left count as 90.
    const int64_t remain = (endTime - AllianceScreens::Now()).Ticks() / TimeSpan::TicksPerSecond;
    const int32_t itemID = popup->TargetID();
    const int32_t amount = popup->Amount();
    // Copied to locals because the confirmation below may be answered after this method has
    // returned; its callback captures these values and neither this object nor the popup.
    const int32_t family = familyID;
    const auto item = Model::Item::Get(itemID);
    const int32_t surplus = item ? UIItemSliderPopup::SurplusItems(remain, item->ModifierValue(), amount) : 0;
    // The confirmation needs its text row; without one the items are used straight away, as if
    // there were no surplus. An unknown item has a surplus of zero and goes the same way.
    if (surplus > 0)
        if (const auto row = ui.GetPopup("UseSpeedUpItem")) {
            const std::string message = StringFormat::Format(
                row->MsgText(), {FormatArg(item ? item->Name() : std::string()), FormatArg(surplus)});
            ui.CreateBasicPopup("UseSpeedUpItem", std::nullopt, message, 0, nullptr,
                                [game, itemID, amount, family](void*, EventArgs<CommonPopupBase*>&) {
                                    game->Item().UseItem(itemID, amount, family,
                                                         Controller::ItemModifier::Invalid);
                                });
            return;
        }
    game->Item().UseItem(itemID, amount, family, Controller::ItemModifier::Invalid);
    popup->Close();
    // Offers the next item right away while an end time is known. The result is ignored, so with
    // no items left the popup stays closed and no purchase opens.
    if (!(endTime == DateTime::MaxValue)) OpenShortenPopup();
}

} // namespace Tarnwick::Skarvo::Client
