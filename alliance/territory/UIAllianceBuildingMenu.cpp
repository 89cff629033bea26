/*
 * Draws an alliance building's entry in the territory screen and turns its buttons into build,
 * upgrade, donate, repair and destroy requests. The base class reads the level, finds the row to
 * build next and checks cost, grade and a free building slot; the add-on and capital menus add
 * their own layout and choice of button. UpdateMenu has to run before the actions, because it sets
 * `currentLevel`, from which row ids are formed as family plus level. Construction itself is only
 * announced through OnBuildStart, while upgrade, repair and destruction go to the territory
 * controller. While a progress bar is visible, LateUpdate keeps it current.
 */
#include "alliance/territory/UIAllianceBuildingMenu.h"

#include "alliance/AllianceScreenHelpers.h"
#include "alliance/territory/UIAllianceBuildingPreparation.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/RunningGame.h"
#include "core/StringFormat.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/Cost.h"
#include "data/Prerequisite.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/WhileAlive.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/AllianceSite.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/LabelIconButton.h"
#include "ui/controls/Slider.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using AllianceScreens::SetText;
using AllianceScreens::Show;
using Model::AllianceBuilding;
using Model::AllianceMemberGrade;
using Model::ToastTrait;
using Model::World::Coordinate;

namespace {
Model::Alliance* Alliance() {
    return AllianceScreens::CurrentAlliance();
}

void Toast(ToastTrait trait) {
    Controller::ShowToast(trait);
}

int32_t LevelOf(const Model::Alliance& alliance, int32_t family) {
    // A family without an entry has not been built, which the menus treat as level 0.
    const int32_t* level = alliance.Territory().BuildingLevels().TryGet(family);
    return level != nullptr ? *level : 0;
}

// The member's grade in the current alliance; nothing without a record.
std::optional<AllianceMemberGrade> MyGrade() {
    const Model::Alliance* alliance = Alliance();
    if (alliance == nullptr) return std::nullopt;
    const auto member = alliance->Member().Get(AllianceScreens::MyID());
    if (!member) return std::nullopt;
    return member->Grade();
}

void ShowObject(Motor::Transform* node, bool shown) {
    // Accepts null, so callers can pass a cached node that was not found in the prefab.
    if (node != nullptr) node->gameObject()->SetActive(shown);
}
} // namespace

// ---- The base ----

void UIAllianceBuildingMenu::Awake() {
    UIMonoObject::Awake();
    LoadLevelName(AllianceScreens::Under(transform(), "Lv_Name"));
}

bool UIAllianceBuildingMenu::LoadLevelName(Motor::Transform* parent) {
    // The result tells an overriding version whether there is a parent in which to look for
    // further labels.
    if (parent == nullptr) return false;
    level = FindLabel("Lv", parent);
    name = FindLabel("Name", parent);
    return true;
}

void UIAllianceBuildingMenu::UpdateMenu() {
    const Model::Alliance* alliance = Alliance();
    if (alliance == nullptr) return;
    // Reset on each refresh; the capital menu sets it again after this call when it finds a level
    // on record but no capital site.
    isDestroy = false;
    currentLevel = LevelOf(*alliance, familyID);
    BuildingRowPtr row;
    if (currentLevel != 0) {
        row = AllianceBuilding::Get(familyID, currentLevel);
        Show(level.Get(), true);
        SetText(level.Get(), UITextExtension::AsLevelText(currentLevel));
    } else {
        // An unbuilt family is previewed with the name and picture of its first level, and the
        // level label is hidden because there is no level to show.
        row = AllianceBuilding::Get(familyID, 1);
        Show(level.Get(), false);
    }
    // A missing row clears the name, while the picture below is left as it was when there is no
    // row or image key.
    SetText(name.Get(), row ? row->Name() : std::string());
    if (row && !row->ImageKey().empty())
        if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadBuildingSprite(row->ImageKey()));
}

BuildingRowPtr UIAllianceBuildingMenu::GetConstructTargetBuilding() const {
    // Row ids are the family plus the level: family 300 at level 2 gives 303 as the next row. With
    // `isDestroy` set it gives 302, since a destroyed building is rebuilt at the level it had.
    return AllianceBuilding::Get(familyID + currentLevel + (isDestroy ? 0 : 1));
}

bool UIAllianceBuildingMenu::SetisfyCost() {
    Model::Alliance* alliance = Alliance();
    const auto prepared = alliance != nullptr ? alliance->Territory().GetCurrentCost(familyID) : nullptr;
    if (!prepared) return false;
    // Besides answering the question, this stores the target that Construct later sends with its
    // event. The early return above leaves the earlier target in place.
    preparationTarget = GetConstructTargetBuilding();
    if (!preparationTarget || !preparationTarget->Cost()) return false;
    return prepared->Available(*preparationTarget->Cost());
}

bool UIAllianceBuildingMenu::SetisfyMemberGrade() const {
    Controller::GameController* game = AllianceScreens::Hub();
    if (Alliance() == nullptr || game == nullptr) return false;
    // The capital is checked against Master and other families against Manager. Reaching this call
    // also means that the alliance exists, which SetisfyConstructCondition and ClickDestroy rely
    // on when they dereference Alliance() afterwards.
    game->Alliance().CheckMember(familyID == AllianceBuilding::CapitalFamilyID()
                                     ? AllianceMemberGrade::Master
                                     : AllianceMemberGrade::Manager);
    return true;
}

bool UIAllianceBuildingMenu::SetisfyConstructCondition() {
    // The cost comes first: it fills `preparationTarget`, and a shortage is reported with its own
    // toast before grade or occupancy is looked at.
    if (!SetisfyCost()) {
        Toast(ToastTrait::NoBuildCondition);
        return false;
    }
    if (!SetisfyMemberGrade()) return false;
    // Alliance() can be dereferenced because SetisfyMemberGrade returns false without one.
    if (Alliance()->Territory().MetroConstruction()) {
        Toast(ToastTrait::AllianceConstructionOccupied);
        return false;
    }
    return true;
}

void UIAllianceBuildingMenu::Construct(void* sender) {
    if (!SetisfyConstructCondition()) return;
    // `preparationTarget` was filled by the check just above. The build is left to the listeners
    // of OnBuildStart, and `sender` tells them whether the request came from the menu or from the
    // preparation popup.
    EventArgs<BuildingRowPtr> args(preparationTarget);
    OnBuildStart.Raise(sender, args);
}

void UIAllianceBuildingMenu::Upgrade() {
    if (!SetisfyConstructCondition()) return;
    if (Controller::GameController* game = AllianceScreens::Hub())
        game->AllianceTerritory().Upgrade(familyID + currentLevel);
    UpdateMenu();
}

void UIAllianceBuildingMenu::OpenPreparation(bool upgrade) {
    const BuildingRowPtr target = GetConstructTargetBuilding();
    // At the highest level there is no next row, so the popup is not opened.
    if (!target) return;
    UIAllianceBuildingPreparation* popup = UIAllianceBuildingPreparation::Popup();
    if (popup == nullptr) return;
    // A row without a cost is passed on as an empty Cost, so the popup gets a value in either
    // case.
    popup->Open(target->Name(), target->Desc(), target->ImageKey(),
                Localization::Translator::Get(upgrade ? "$$업그레이드" : "$$건설"), target->ID(),
                target->Cost() ? *target->Cost() : Model::Cost(), target->Servings());
    // Assigned on every opening with `upgrade` captured, so that the popup's build button follows
    // the path of the menu and mode that opened it.
    popup->OnClickBuild = [this, upgrade](void*, EventArgs<>&) {
        if (upgrade)
            OnPreparationUIUpgrade();
        else
            OnPreparationUIConstruct();
    };
}

void UIAllianceBuildingMenu::ClickConstructPreparation() {
    // Nothing is checked on opening, since the popup is also offered while the cost is still
    // short; the conditions are tested when its build button is clicked.
    OpenPreparation(false);
}

void UIAllianceBuildingMenu::ClickUpgradePreparation() {
    OpenPreparation(true);
}

void UIAllianceBuildingMenu::OnPreparationUIConstruct() {
    // Checked before the popup is closed, so that a failed condition leaves it open for the
    // member. Construct checks again on its own, because it can also be reached without the popup.
    if (!SetisfyConstructCondition()) return;
    UIAllianceBuildingPreparation* popup = UIAllianceBuildingPreparation::Popup();
    if (popup != nullptr) popup->ClosePopupMenu();
    // The popup is passed as the sender even though it has just been closed; it can be null here.
    Construct(popup);
}

void UIAllianceBuildingMenu::OnPreparationUIUpgrade() {
    // As with construction, a failed condition leaves the popup open, and Upgrade repeats the
    // check for its direct callers.
    if (!SetisfyConstructCondition()) return;
    if (UIAllianceBuildingPreparation* popup = UIAllianceBuildingPreparation::Popup())
        popup->ClosePopupMenu();
    Upgrade();
}

void UIAllianceBuildingMenu::GotoBuilding(Coordinate location) {
    // The menu only announces the place; moving there is up to the listeners.
    EventArgs<Coordinate> args(location);
    OnClickGotoBuilding.Raise(this, args);
}

// ---- Add-on menu ----

void UIAllianceAddonMenu::Awake() {
    UIAllianceBuildingMenu::Awake();
    using AllianceScreens::Under;
    preconditionDesc = FindLabel("Text_precondition", transform());
    if (Motor::Transform* desc = Under(transform(), "Text_precondition"))
        preconditionCaption = desc->Find("Caption");
    if (Motor::Transform* button = Under(transform(), "Btn")) {
        construction = FindButton<LabelButton>(button);
        // Hidden until UpdateMenu has decided whether the button builds, donates or stays away.
        ShowObject(button, false);
    }
    if (Motor::Transform* bar = Under(transform(), "Slider")) {
        constructionSlider = FindSlider("Slider", transform());
        constructionTime = FindLabel("Time_Bg/Text", bar);
        constructionLevel = FindLabel("Text_Bg/Lv", bar);
    }
    if (Motor::Transform* node = transform()->Find("Icon")) {
        // The base UpdateMenu puts the building's picture into this image; the same node also
        // serves as the button that asks for building information.
        icon = FindImage(node);
        if (Button* b = FindButton(node)) b->SetAction([this](void*, EventArgs<>&) { ClickBuilding(); });
    }
}

BuildingRowPtr UIAllianceAddonMenu::GetPrrequisiteBuilding(const BuildingRowPtr& row) const {
    const Model::Alliance* alliance = Alliance();
    // A row without prerequisites returns null here, before the capital is looked at.
    if (!row || !row->Prerequisite() || alliance == nullptr) return nullptr;
    const auto& territory = alliance->Territory();
    for (const int32_t id : row->Prerequisite()->Buildings()) {
        // Zero marks an unused slot in the list.
        if (id == 0) continue;
        // An id splits into level and family: 203 asks for level 3 of family 200.
        const int32_t required = id % 100;
        const int32_t family = id / 100 * 100;
        // Without a finished capital a requirement counts as unmet even when its level has been
        // reached.
        const bool unmet = LevelOf(*alliance, family) < required || territory.CapitalSiteKey() == 0 ||
                           !territory.CapitalFinishedConstruction();
        if (!unmet) continue;
        // The first unmet requirement that has a row is the one shown; an id without a row is
        // passed over and the search goes on.
        if (auto found = AllianceBuilding::Get(id)) return found;
    }
    return nullptr;
}

void UIAllianceAddonMenu::UpdateMenu() {
    // The base call sets `currentLevel`, on which the states below depend. They are tried in
    // order: highest level, missing prerequisite, construction under way, and last the build or
    // donate button.
    UIAllianceBuildingMenu::UpdateMenu();
    Model::Alliance* alliance = Alliance();
    if (alliance == nullptr) return;
    const BuildingRowPtr next = AllianceBuilding::Get(familyID + currentLevel + 1);
    // No row above the current level means that the building is finished for good, so the text
    // takes the button's place and the caption, meant for prerequisites, is hidden.
    if (!next) {
        Show(construction.Get(), false);
        Show(preconditionDesc.Get(), true);
        ShowObject(preconditionCaption.Get(), false);
        SetText(preconditionDesc.Get(),
                UITextExtension::AsPaintedString(Localization::Translator::Get("$$Max Level"),
                                                 StringColor::Green));
        return;
    }
    if (const BuildingRowPtr missing = GetPrrequisiteBuilding(next)) {
        // The row it needs, under its caption.
        ShowObject(preconditionCaption.Get(), true);
        SetText(preconditionDesc.Get(),
                UITextExtension::AsLevelText(missing->Level()) + " " + missing->Name());
        Show(construction.Get(), false);
        Show(constructionSlider.Get(), false);
        Show(preconditionDesc.Get(), true);
        return;
    }
    // While a build is running the bar has already replaced the button and the text, so nothing
    // below may show them again.
    if (UpdateConstructUI()) return;
    const auto prepared = alliance->Territory().GetCurrentCost(familyID);
    const auto needed = alliance->Territory().GetNecessaryCost(*next);
    LabelButton* button = construction.Get();
    if (button != nullptr) {
        // The button builds once the donated stock covers the next level; until then it opens the
        // preparation popup for donations.
        if (prepared && needed && prepared->Available(*needed)) {
            button->SetText(Localization::Translator::Get("$$건설"));
            // An add-on takes this path for its first level and for later ones alike.
            button->SetAction([this](void*, EventArgs<>&) { ConstructAddon(); });
            // Building needs a grade above Elder. Without a member record the button's enabled
            // state is left alone.
            if (const auto grade = MyGrade()) button->SetIsEnabled(*grade > AllianceMemberGrade::Elder);
        } else {
            button->SetText(Localization::Translator::Get("$$기부"));
            button->SetAction([this](void*, EventArgs<>&) { ClickConstructPreparation(); });
            // Donating is open to every grade, so this undoes a disabled state left by an earlier
            // refresh.
            button->SetIsEnabled(true);
        }
    }
    Show(construction.Get(), true);
    Show(preconditionDesc.Get(), false);
}

void UIAllianceAddonMenu::ConstructAddon() {
    Construct(this);
    // The menu is drawn again whether or not the conditions let the construction start.
    UpdateMenu();
}

void UIAllianceAddonMenu::ClickBuilding() {
    // Sends the family, not a row id, so the listener gets no level with it.
    EventArgs<int32_t> args(familyID);
    OnClickBuildingInformation.Raise(this, args);
}

bool UIAllianceAddonMenu::UpdateConstructUI() {
    const Model::Alliance* alliance = Alliance();
    if (alliance == nullptr) return false;
    // Build times are looked up under the level being built, one above the current one.
    const int32_t id = familyID + currentLevel + 1;
    endTime = alliance->Territory().GetBuildEndTime(id);
    // MaxValue is not taken for a running build, and neither is an end that has already passed; in
    // both cases the bar is hidden. The result is true only when the progress display is up, and
    // UpdateMenu stops on it.
    if (endTime < DateTime::MaxValue && endTime > AllianceScreens::Now()) {
        startTime = alliance->Territory().GetBuildStartTime(id);
        return UpdateConstruction();
    }
    Show(constructionSlider.Get(), false);
    return false;
}

bool UIAllianceAddonMenu::UpdateConstruction() {
    Slider* bar = constructionSlider.Get();
    // Without a bar there is nothing to show progress on, so UpdateMenu goes on to the button.
    if (bar == nullptr) return false;
    const DateTime now = AllianceScreens::Now();
    const float ratio = TimeHelper::Ratio(startTime, endTime, now);
    // A ratio of 1 or more counts as finished, even though the caller has just compared the end
    // time with its own reading of the clock.
    if (ratio >= 1.0f) {
        Show(bar, false);
        return false;
    }
    // The bar replaces both the button and the prerequisite text for as long as the build runs.
    Show(construction.Get(), false);
    Show(preconditionDesc.Get(), false);
    isConstruction = true;
    Show(bar, true);
    bar->SetValue(ratio);
    SetText(constructionTime.Get(), UITextExtension::AsSimpleTime(endTime - now));
    SetText(constructionLevel.Get(), UITextExtension::AsLevelText(currentLevel + 1));
    return true;
}

void UIAllianceAddonMenu::LateUpdate() {
    Slider* bar = constructionSlider.Get();
    // Only a visible bar is updated. Once the build is over UpdateConstructUI hides the bar, which
    // also ends this polling; the button and text are set again by UpdateMenu.
    if (bar != nullptr && bar->gameObject()->activeInHierarchy()) UpdateConstructUI();
}

// ---- Capital menu ----

void UIAllianceCapitalMenu::Awake() {
    UIAllianceBuildingMenu::Awake();
    using AllianceScreens::Under;
    descriptionEmpty = FindLabel("DescriptionA", transform());
    descriptionNormal = FindLabel("DescriptionB", transform());
    descriptionUpgrade = FindLabel("DescriptionC", transform());
    // The three descriptions share one place, so they start hidden and a refresh shows the one
    // that fits the capital's state.
    Show(descriptionEmpty.Get(), false);
    Show(descriptionNormal.Get(), false);
    Show(descriptionUpgrade.Get(), false);
    if (Motor::Transform* group = Under(transform(), "Btn_Group")) {
        if (Motor::Transform* node = Under(group, "BtnA")) destroyButton = FindButton<LabelButton>(node);
        if (Motor::Transform* node = Under(group, "BtnB")) {
            confirmButton = FindButton<LabelButton>(node);
            // Kept apart from the button because UpdateMaxLevel also switches the background's
            // look at the highest level.
            confirmBackground = FindImage(node);
        }
        if (Motor::Transform* slider = Under(group, "Group_Slider")) {
            // The whole group is kept, so that hiding it removes the bar, the time, the level and
            // the text together.
            constructionInformation = slider;
            if (Motor::Transform* bar = Under(slider, "Slider")) {
                constructionSlider = FindSlider("Slider", slider);
                constructionTime = FindLabel("Time_Bg/Text", bar);
            }
            constructionLevel = FindLabel("Text_Bg/Lv", slider);
            constructionText = FindLabel("Text_Bg/Text", slider);
        }
    }
    if (Motor::Transform* location = Under(transform(), "Location")) {
        if (Button* b = FindButton(location))
            b->SetAction([this](void*, EventArgs<>&) { OnClickLoactionButton(); });
        if (Motor::Transform* node = Under(location, "Icon_Node")) icon = FindImage(node);
        if (Motor::Transform* node = Under(location, "Bg")) locationBackground = FindImage(node);
        if (Motor::Transform* node = location->Find("Icon")) {
            locationIcon = node;
            locationText = FindLabel("Text_Location", node);
        }
    }
    durabilityName = FindLabel("Text_Durability", transform());
    if (Motor::Transform* numbers = Under(transform(), "Num")) {
        durabilityParent = numbers;
        currentDurability = FindLabel("t1", numbers);
        slash = FindLabel("t2", numbers);
        maxDurability = FindLabel("t3", numbers);
    }
    if (Motor::Transform* node = Under(transform(), "Btn_Durability")) {
        repairButton = FindButton<LabelIconButton>(node);
        if (LabelIconButton* b = repairButton.Get())
            b->SetAction([this](void*, EventArgs<>&) { ClickRpair(); });
    }
    // Location and durability stay hidden until UpdateDefault finds a capital site to describe.
    SetLocation(false, Coordinate::Invalid());
    SetDurability(false, 0, 0, Model::ResourceType::Invalid, 0);
}

bool UIAllianceCapitalMenu::LoadLevelName(Motor::Transform* parent) {
    if (!UIAllianceBuildingMenu::LoadLevelName(parent)) return false;
    // The label is read only when the shared parent exists; it is shown for a destroyed capital.
    warning = FindLabel("Warning", parent);
    return true;
}

bool UIAllianceCapitalMenu::UpdateConstructUI() {
    const Model::Alliance* alliance = Alliance();
    if (alliance == nullptr) return false;
    const int32_t id = familyID + currentLevel + 1;
    const DateTime end = alliance->Territory().GetBuildEndTime(id);
    const DateTime now = AllianceScreens::Now();
    if (end < DateTime::MaxValue && end > now) {
        const DateTime start = alliance->Territory().GetBuildStartTime(id);
        const float ratio = TimeHelper::Ratio(start, end, now);
        // Progress is shown only below 1. At the end the code falls through and hides the group,
        // and false lets the caller offer its confirm button.
        if (ratio < 1.0f) {
            // While a build runs, destroying is the only action offered.
            ShowButtonDestroyOnly();
            isConstruction = true;
            UpdateConstruction(start, end, ratio);
            return true;
        }
    }
    ShowObject(constructionInformation.Get(), false);
    return false;
}

void UIAllianceCapitalMenu::ShowButtonDestroyOnly() {
    // Callers that also want the confirm button run UpdateConfirmButton afterwards, which shows it
    // again.
    Show(confirmButton.Get(), false);
    if (LabelButton* destroy = destroyButton.Get()) {
        Show(destroy, true);
        destroy->SetText(Localization::Translator::Get("$$파괴"));
        destroy->SetAction([this](void*, EventArgs<>&) { ClickDestroy(); });
    }
}

void UIAllianceCapitalMenu::UpdateConstruction(DateTime start, DateTime end, float ratio) {
    (void)start;
    if (constructionInformation.Get() == nullptr) return;
    ShowObject(constructionInformation.Get(), true);
    if (Slider* bar = constructionSlider.Get()) bar->SetValue(ratio);
    SetText(constructionTime.Get(), UITextExtension::AsSimpleTime(end - AllianceScreens::Now()));
    // UpdateConstructUI has already made sure that there is an alliance.
    const auto& territory = Alliance()->Territory();
    // A recorded level with a site that is not finished means that the capital is being put up
    // again, not raised. At level 3 a rebuild shows 3, while an upgrade shows 4.
    const bool rebuilding =
        currentLevel != 0 && territory.CapitalSiteKey() != 0 && !territory.CapitalFinishedConstruction();
    SetText(constructionLevel.Get(),
            UITextExtension::AsLevelText(rebuilding ? currentLevel : currentLevel + 1));
    SetText(constructionText.Get(), Localization::Translator::Get(currentLevel == 0 ? "$$건설중"
                                                                  : rebuilding      ? "$$재건중"
                                                                               : "$$업그레이드중"));
}

bool UIAllianceCapitalMenu::UpdateMaxLevel(bool isMax) {
    // Both switches are set in either direction, so a button disabled at the highest level
    // recovers when a target exists again. The argument is returned so that the caller can branch
    // on it.
    if (LabelButton* button = confirmButton.Get()) button->SetInteractable(!isMax);
    if (Image* background = confirmBackground.Get()) background->SetMotorUIScriptEnabled(!isMax);
    return isMax;
}

bool UIAllianceCapitalMenu::UpdateConfirmButton(const char* constructText, bool upgrade) {
    LabelButton* button = confirmButton.Get();
    if (button == nullptr) return false;
    Show(button, true);
    Model::Alliance* alliance = Alliance();
    const auto& territory = alliance->Territory();
    const auto prepared = alliance->Territory().GetCurrentCost(familyID);
    // The next level is the target for a first build and for a finished capital; otherwise the
    // current level is built again. A capital destroyed at level 3 and not finished targets level
    // 3, while one never built goes from 0 to 1.
    const bool next =
        (!isDestroy && territory.CapitalSiteKey() == 0) || territory.CapitalFinishedConstruction();
    preparationTarget = AllianceBuilding::Get(familyID, next ? currentLevel + 1 : currentLevel);
    // No row for the target is read as the highest level.
    if (UpdateMaxLevel(!preparationTarget)) {
        button->SetText(UITextExtension::AsPaintedString(Localization::Translator::Get("$$Max Level"),
                                                         StringColor::Green));
        return false;
    }
    // A missing stock, a row without a cost and a stock that falls short all lead to the donation
    // button. The false result makes the caller show the donation text instead of the ready one.
    if (!prepared || !preparationTarget->Cost() || !prepared->Available(*preparationTarget->Cost())) {
        button->SetText(Localization::Translator::Get("$$기부"));
        button->SetAction([this, upgrade](void*, EventArgs<>&) {
            if (upgrade)
                ClickUpgradePreparation();
            else
                ClickConstructPreparation();
        });
        // Donating is open to every grade, so a disabled state from an earlier refresh is undone.
        button->SetIsEnabled(true);
        return false;
    }
    button->SetText(Localization::Translator::Get(constructText));
    button->SetAction([this, upgrade](void*, EventArgs<>&) {
        if (upgrade)
            Upgrade();
        else
            Construct(this);
    });
    // The capital needs a grade above Manager, one step stricter than the Elder limit on add-ons,
    // in line with the Master check in SetisfyMemberGrade.
    if (const auto grade = MyGrade()) button->SetIsEnabled(*grade > AllianceMemberGrade::Manager);
    return true;
}

void UIAllianceBuildingMenu::PaintDurability(Label* currentLabel, Label* slashLabel, Label* maxLabel,
                                             LabelIconButton* repair, int32_t current, int32_t max,
                                             Model::ResourceType type, int32_t amount) {
    // At 500 of 500 all three labels share one colour. At 400 of 500 the current value stands out,
    // the slash and the maximum take a neutral colour, and the repair button is enabled.
    const bool full = current == max;
    SetText(currentLabel,
            UITextExtension::AsPaintedString(UITextExtension::AsCommaString(current),
                                             std::string_view(full ? "#15B645FF" : "#F82416FF")));
    const std::string_view rest = full ? "#15B645FF" : "#F6F6D0FF";
    SetText(slashLabel, UITextExtension::AsPaintedString("/", rest));
    SetText(maxLabel, UITextExtension::AsPaintedString(UITextExtension::AsCommaString(max), rest));
    if (repair != nullptr) {
        repair->SetIsEnabled(current < max);
        repair->SetIcon(AssetAssist::LoadResourceIcon(type));
        // The button carries the price of the repair, in the resource whose icon it shows.
        repair->SetText(UITextExtension::AsCommaString(amount));
    }
}

void UIAllianceCapitalMenu::SetDurability(bool isActive, int32_t current, int32_t max,
                                          Model::ResourceType type, int32_t amount) {
    // Painting is skipped when hidden, so the zeros and the Invalid resource that callers pass in
    // that case never reach the labels or the icon.
    if (isActive)
        UIAllianceBuildingMenu::PaintDurability(currentDurability.Get(), slash.Get(), maxDurability.Get(),
                                                repairButton.Get(), current, max, type, amount);
    Show(durabilityName.Get(), isActive);
    ShowObject(durabilityParent.Get(), isActive);
    Show(repairButton.Get(), isActive);
}

void UIAllianceCapitalMenu::SetLocation(bool isActive, Coordinate location) {
    Show(locationBackground.Get(), isActive);
    ShowObject(locationIcon.Get(), isActive);
    Show(locationText.Get(), isActive);
    SetText(locationText.Get(),
            StringFormat::Format("({0}, {1})", {FormatArg(location.X), FormatArg(location.Y)}));
    // Kept even when hidden, because the location button reads it later in place of the site.
    currentLocation = location;
}

std::shared_ptr<Model::World::AllianceSite> UIAllianceCapitalMenu::FindSite() {
    const Model::Alliance* alliance = Alliance();
    if (alliance == nullptr) return nullptr;
    for (const auto& [key, site] : alliance->Territory().Sites())
        if (site && site->BuildingID() == familyID + currentLevel) {
            // The key is remembered as a side effect, and ClickRpair uses it to find the site
            // again. When no site matches, the earlier key stays.
            currentBuildingKey = key;
            return site;
        }
    return nullptr;
}

void UIAllianceCapitalMenu::UpdateEmptyCapital(bool destroyed) {
    // A destroyed capital still has a level to show; one that was never built does not.
    if (destroyed) {
        Show(level.Get(), true);
        SetText(level.Get(), UITextExtension::AsLevelText(currentLevel));
    }
    Show(warning.Get(), destroyed);
    SetLocation(false, Coordinate::Invalid());
    Show(descriptionEmpty.Get(), true);
    Show(descriptionNormal.Get(), false);
    Show(descriptionUpgrade.Get(), false);
    SetDurability(false, 0, 0, Model::ResourceType::Invalid, 0);
    // Has to come before UpdateConstructUI, which shows this button again while a build is
    // running.
    Show(destroyButton.Get(), false);
    if (UpdateConstructUI()) {
        SetText(descriptionEmpty.Get(), TextKey::Get("UITextCapitalBuilding"));
        return;
    }
    // Passing false sends both a first build and a rebuild through Construct instead of Upgrade.
    const bool ready = UpdateConfirmButton("$$건설", false);
    SetText(descriptionEmpty.Get(),
            TextKey::Get(ready ? "UITextCapitalBuildingReady" : "UITextCapitalDonation"));
}

void UIAllianceCapitalMenu::UpdateDefault() {
    const auto site = FindSite();
    // Without a site for the current level the labels and buttons keep their earlier state.
    if (!site) return;
    const auto& territory = Alliance()->Territory();
    Model::User* user = AllianceScreens::Me();
    // The repair price depends on the resource set for this member, so both the type and the
    // amount are worked out at each refresh.
    const Model::ResourceType type =
        user != nullptr ? user->Alliance().CapitalRepairCostType() : Model::ResourceType::Invalid;
    const int32_t amount = territory.GetNecessaryRepairAmount(*site, type);
    const auto row = site->Building();
    SetDurability(true, site->Durability(), row ? row->Durability() : 0, type, amount);
    Show(descriptionEmpty.Get(), false);
    Show(descriptionNormal.Get(), true);
    Show(descriptionUpgrade.Get(), false);
    SetLocation(true, site->Location());
    // Also hides the confirm button, so a running build leaves only destruction on offer. Without
    // one, UpdateConfirmButton brings the button back and both are shown.
    ShowButtonDestroyOnly();
    if (UpdateConstructUI()) {
        SetText(descriptionNormal.Get(),
                TextKey::Get("UITextCapitalUpgrading", {FormatArg(currentLevel + 1)}));
        return;
    }
    const bool ready = UpdateConfirmButton("$$업그레이드", true);
    SetText(descriptionNormal.Get(),
            ready ? TextKey::Get("UITextCapitalUpgradeReady", {FormatArg(currentLevel + 1)})
                  : TextKey::Get("UITextCapitalDonation"));
}

void UIAllianceCapitalMenu::UpdateMenu() {
    // Must run first: it refreshes `currentLevel` and clears `isDestroy`, which the branches below
    // read or set.
    UIAllianceBuildingMenu::UpdateMenu();
    Model::Alliance* alliance = Alliance();
    if (alliance == nullptr) return;
    const auto& territory = alliance->Territory();
    BuildingRowPtr picture;
    // Three states are told apart: no building level at all means no capital yet, a site key means
    // a standing one, and levels without a site key mean that it was destroyed.
    if (territory.BuildingLevels().Count() == 0) {
        picture = AllianceBuilding::Get(familyID, 1);
        UpdateEmptyCapital(false);
    } else {
        picture = AllianceBuilding::Get(familyID, currentLevel);
        if (territory.CapitalSiteKey() != 0) {
            Show(warning.Get(), false);
            UpdateDefault();
        } else {
            // Set before the call, because UpdateConfirmButton reads it to choose the level to
            // rebuild, and so does GetConstructTargetBuilding when a click is checked.
            isDestroy = true;
            UpdateEmptyCapital(true);
        }
    }
    if (picture)
        if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadBuildingSprite(picture->ImageKey()));
}

void UIAllianceCapitalMenu::LateUpdate() {
    Slider* bar = constructionSlider.Get();
    // The group around the bar is what gets hidden, so the test has to be on the hierarchy and not
    // on the bar's own flag.
    if (bar != nullptr && bar->gameObject()->activeInHierarchy()) UpdateConstructUI();
}

void UIAllianceCapitalMenu::ClickDestroy() {
    if (!SetisfyMemberGrade()) return;
    // The menu is drawn again from the callback, not right away, and the callback is tied to this
    // menu's lifetime because it may be closed by then.
    if (Controller::GameController* game = AllianceScreens::Hub())
        game->AllianceTerritory().Destroy(Alliance()->Territory().CapitalSiteKey(),
                                          Motor::WhileAlive(this, [this] { UpdateMenu(); }));
}

void UIAllianceCapitalMenu::ClickRpair() {
    const Model::Alliance* alliance = Alliance();
    Model::User* user = AllianceScreens::Me();
    Controller::GameController* game = AllianceScreens::Hub();
    if (alliance == nullptr || user == nullptr || game == nullptr) return;
    const auto* site = alliance->Territory().Sites().TryGet(currentBuildingKey);
    // Two cases are covered: the remembered key is no longer in the list, or its entry holds no
    // site.
    if (site == nullptr || !*site) return;
    const Model::ResourceType type = user->Alliance().CapitalRepairCostType();
    // The price is worked out afresh at the click, so it follows the site's present state and not
    // the figure on the button.
    const int32_t amount = alliance->Territory().GetNecessaryRepairAmount(**site, type);
    game->AllianceTerritory().RepairCapital(currentBuildingKey, type, amount,
                                            Motor::WhileAlive(this, [this] { UpdateMenu(); }));
}

void UIAllianceCapitalMenu::OnClickLoactionButton() {
    // FindSite serves as the guard: the jump is raised only while a site of the current level
    // exists, and it goes to the place stored by the last refresh.
    if (FindSite()) GotoBuilding(currentLocation);
}

} // namespace Tarnwick::Skarvo::Client
