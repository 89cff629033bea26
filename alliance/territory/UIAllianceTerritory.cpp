/*
 * Fills the alliance territory popups by looking up named nodes under each prefab and attaching
 * components to them. Taps travel upward: a menu raises an event, its tab relays it, and the
 * screen raises its own event and in most cases closes. Data travels downward through the update
 * calls, which read the current alliance and the building families afresh and keep no copy. Awake
 * has to finish wiring the frames before a tab can show, because InitializeTab works from the
 * frames and tabs cached there. Nodes a prefab lacks are skipped, so a screen can come up with
 * fewer tabs or entries.
 */
#include "alliance/territory/UIAllianceTerritory.h"

#include "alliance/AllianceScreenHelpers.h"
#include "alliance/territory/UIAllianceBuildingMenu.h"
#include "alliance/territory/UIAllianceBuildingPreparation.h"
#include "alliance/territory/UIAllianceElitePlantation.h"
#include "alliance/territory/UIAllianceFlag.h"
#include "alliance/territory/UIConstructionState.h"
#include "app/assets/AssetAssist.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using AllianceScreens::Under;
using Model::AllianceBuilding;
using Model::AllianceBuildingTrait;

namespace {
// Both popups walk this list to build node names and wire tabs. Invalid is left out, so value 0
// never becomes part of a node name.
constexpr TabTrait AllTabs[] = {TabTrait::Capital, TabTrait::Flag, TabTrait::ElitePlantion, TabTrait::Wonder};

// Capital and add-on constructions share one progress display, so both traits are searched for it.
// Flags are excluded because their family is asked for directly by ID.
bool BuildsOnTheCapitalQueue(AllianceBuildingTrait trait) {
    return trait == AllianceBuildingTrait::Capital || trait == AllianceBuildingTrait::Addon;
}
} // namespace

// ---- The buildings tab ----

void UIAllianceBuilding::Awake() {
    UIMonoObject::Awake();
    Build();
}

// Reached from Awake and from every UpdateBuilding, so the flag keeps menus and event handlers
// from being added twice. It is set before the lookups: if the content node is missing on the
// first run, the add-on menus are not tried again later.
void UIAllianceBuilding::Build() {
    if (built) return;
    built = true;
    if (Motor::Transform* fixed = Under(transform(), "FixedGroup")) {
        auto* capital = fixed->gameObject()->GetOrAddComponent<UIAllianceCapitalMenu>();
        capital->OnBuildStart.Add(
            [this](void* sender, EventArgs<BuildingRow>& e) { OnBuildStart.Raise(sender, e); });
        capital->OnClickGotoBuilding.Add([this](void* sender, EventArgs<Model::World::Coordinate>& e) {
            OnClickGotoBuilding.Raise(sender, e);
        });
        // The handlers are attached before the family is set, and the menu joins the list last, so
        // UpdateBuilding only ever meets menus that already have their family.
        capital->SetFamilyID(AllianceBuilding::CapitalFamilyID());
        menus.push_back(capital);
    }
    Motor::Transform* content = Under(transform(), "Content");
    contentsParent = content;
    if (content == nullptr) return;
    for (const auto& family : AllianceBuilding::Families()) {
        if (!family || family->Trait() != AllianceBuildingTrait::Addon) continue;
        Motor::Transform* made = AssetAssist::Instantiate(UIAllianceAddonMenu::Path, content);
        if (made == nullptr) continue;
        if (UIManager::Verify()) UIManager::Localization(made);
        auto* menu = made->gameObject()->GetOrAddComponent<UIAllianceAddonMenu>();
        menu->SetFamilyID(family->ID());
        // Add-on starts go out through OnBuildAddOn rather than OnBuildStart. The territory screen
        // treats the two differently: it closes on a capital start and stays open on an add-on
        // start.
        menu->OnBuildStart.Add(
            [this](void* sender, EventArgs<BuildingRow>& e) { OnBuildAddOn.Raise(sender, e); });
        menu->OnClickBuildingInformation.Add([this](void* sender, EventArgs<int32_t>& e) {
            OnClickAddonBuildingInformation.Raise(sender, e);
        });
        menus.push_back(menu);
    }
}

void UIAllianceBuilding::UpdateBuilding() {
    // Makes sure the menus exist even if a refresh arrives before Awake has run.
    Build();
    for (UIAllianceBuildingMenu* menu : menus)
        menu->UpdateMenu();
    // The add-on menus stand one under another as the list's layout lays them: it runs only when asked,
    // and menus made after its last pass would all stand where the template puts one, over each other.
    if (auto* list = dynamic_cast<Motor::RectTransform*>(contentsParent.Get()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

// ---- Index entries ----

UISummaryItem* UISummaryItem::Create(Motor::Transform* target, std::function<void(void*, EventArgs<>&)> click,
                                     TabTrait trait) {
    if (target == nullptr) return nullptr;
    UISummaryItem* item = nullptr;
    // Attaches the subclass matching the trait, which decides what the later virtual updates do.
    // Wonder takes the default branch and gets the plain base entry, whose UpdateData and
    // UpdateConstructUI do nothing.
    switch (trait) {
    case TabTrait::ElitePlantion:
        item = target->gameObject()->GetOrAddComponent<UIAllianceElitePlantationSummaryItem>();
        break;
    case TabTrait::Flag:
        item = target->gameObject()->GetOrAddComponent<UIAllianceFlagSummaryItem>();
        break;
    case TabTrait::Capital:
        item = target->gameObject()->GetOrAddComponent<UIAllianceCapitalSummaryItem>();
        break;
    default:
        item = target->gameObject()->GetOrAddComponent<UISummaryItem>();
        break;
    }
    // Handler and trait are set only after the component is attached, so code in an entry's Awake
    // must not rely on Trait. Calling Create again for the same target finds the existing
    // component and adds a further click handler to it.
    if (click) item->ClickTerritoryMenu.Add(std::move(click));
    item->Trait = trait;
    return item;
}

void UISummaryItem::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* bar = transform()->Find("Bar"))
        if (Button* button = FindButton("Btn", bar))
            button->SetAction([this](void*, EventArgs<>&) { OnClick(); });
}

// The sender is the entry itself, passed as a UISummaryItem pointer turned into void*. A receiver
// has to cast it back to exactly that type, and can then read Trait to know which tab to open.
void UISummaryItem::OnClick() {
    EventArgs<> args;
    ClickTerritoryMenu.Raise(this, args);
}

void UIAllianceCapitalSummaryItem::Awake() {
    UISummaryItem::Awake();
    if (Motor::Transform* sub = Under(transform(), "Sub_Contents")) {
        constructState = sub->gameObject()->GetOrAddComponent<UIConstructionState>();
        sub->gameObject()->SetActive(true);
    }
    UpdateConstructUI();
}

// Stops at the first family, in Families() order, for which the state reports a construction.
// Going on would let a later family overwrite what is displayed.
void UIAllianceCapitalSummaryItem::UpdateConstructUI() {
    UIConstructionState* state = constructState.Get();
    if (state == nullptr) return;
    for (const auto& family : AllianceBuilding::Families())
        if (family && BuildsOnTheCapitalQueue(family->Trait()) && state->UpdateConstructUI(family->ID()))
            return;
}

void UIAllianceElitePlantationSummaryItem::Awake() {
    UISummaryItem::Awake();
    if (Motor::Transform* group = Under(transform(), "Group_Num")) {
        gatherable = FindLabel("Num1", group);
        total = FindLabel("Num3", group);
    }
}

// Counts all sites and those whose state is not Open, then shows the difference and the total.
// With 5 sites of which 2 are not Open, the labels read 3 and 5; without an alliance both read 0.
void UIAllianceElitePlantationSummaryItem::UpdateData() {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    int32_t all = 0, blocked = 0;
    if (alliance != nullptr)
        for (const auto& summary : alliance->Territory().ElitePlantations()) {
            ++all;
            if (UIAllianceElitePlantationFactor::StateOf(summary.Detail().get()) !=
                ElitePlantationState::Open)
                ++blocked;
        }
    AllianceScreens::SetText(gatherable.Get(), std::to_string(all - blocked));
    AllianceScreens::SetText(total.Get(), std::to_string(all));
}

void UIAllianceFlagSummaryItem::Awake() {
    UISummaryItem::Awake();
    if (Motor::Transform* group = Under(transform(), "Group_Num")) {
        current = FindLabel("Num1", group);
        max = FindLabel("Num3", group);
    }
    if (Motor::Transform* sub = Under(transform(), "Sub_Contents")) {
        constructState = sub->gameObject()->GetOrAddComponent<UIConstructionState>();
        sub->gameObject()->SetActive(true);
    }
    UpdateConstructUI();
}

void UIAllianceFlagSummaryItem::UpdateConstructUI() {
    if (UIConstructionState* state = constructState.Get())
        state->UpdateConstructUI(AllianceBuilding::FlagFamilyID());
}

// Flag counts are polled here, as this entry has no UpdateData of its own. Without an alliance the
// labels keep their last text.
void UIAllianceFlagSummaryItem::LateUpdate() {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance == nullptr) return;
    AllianceScreens::SetText(current.Get(),
                             UITextExtension::AsCommaString(alliance->Territory().FlagCount()));
    AllianceScreens::SetText(max.Get(), UITextExtension::AsCommaString(alliance->Territory().MaxFlagCount()));
    UpdateConstructUI();
}

// ---- The territory screen ----

void UIAllianceTerritory::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* info = Under(transform(), "Group_Info"))
        preparationPoint = info->gameObject()->GetOrAddComponent<UIAlliancePreparationPoint>();
    superResources = Under(transform(), "SuperResources_Contents");
    if (Motor::Transform* contents = Under(transform(), "Group_Contents")) {
        if (Motor::Transform* speedUp = Under(contents, "SpeedUp_Contents")) {
            constructionState = speedUp->gameObject()->GetOrAddComponent<UIConstructionState>();
            speedUp->gameObject()->SetActive(false);
        }
        for (const TabTrait trait : AllTabs) {
            // The enum's number is part of the node name: Flag, with value 2, looks for
            // "Tab2_Scroll View". Renumbering TabTrait would therefore detach tabs from their
            // prefab frames; the tab buttons and index entries are found the same way.
            Motor::Transform* frame =
                Under(contents, "Tab" + std::to_string(static_cast<int32_t>(trait)) + "_Scroll View");
            if (frame == nullptr) continue;
            switch (trait) {
            case TabTrait::ElitePlantion: {
                auto* tab = frame->gameObject()->GetOrAddComponent<UIAllianceElitePlantation>();
                tab->OnClickGotoBuilding.Add(
                    [this](void*, EventArgs<Model::World::Coordinate>& e) { GoTo(&e); });
                elite = tab;
                break;
            }
            case TabTrait::Flag: {
                auto* tab = frame->gameObject()->GetOrAddComponent<UIAllianceFlag>();
                // The event is raised before the popup closes, and with the screen as sender in
                // place of the tab.
                tab->OnConstruct.Add([this](void*, EventArgs<>&) {
                    EventArgs<> none;
                    OnClickPutDownFlag.Raise(this, none);
                    ClosePopupMenu();
                });
                tab->OnClickGotoBuilding.Add(
                    [this](void*, EventArgs<Model::World::Coordinate>& e) { GoTo(&e); });
                flags = tab;
                break;
            }
            case TabTrait::Capital: {
                auto* tab = frame->gameObject()->GetOrAddComponent<UIAllianceBuilding>();
                tab->OnBuildStart.Add([this](void* sender, EventArgs<BuildingRow>& e) {
                    OnClickPutDownBuilding.Raise(sender, e);
                    ClosePopupMenu();
                });
                tab->OnBuildAddOn.Add([this](void* sender, EventArgs<BuildingRow>& e) {
                    OnClickConstructAddon.Raise(sender, e);
                });
                tab->OnClickGotoBuilding.Add(
                    [this](void*, EventArgs<Model::World::Coordinate>& e) { GoTo(&e); });
                tab->OnClickAddonBuildingInformation.Add([this](void* sender, EventArgs<int32_t>& e) {
                    OnClickAddonBuildingInformaion.Raise(sender, e);
                });
                buildings = tab;
                break;
            }
            default:
                break;
            }
            // Every frame found starts hidden; InitializeTab at the end of Awake shows the first
            // one.
            frame->gameObject()->SetActive(false);
            tabFrames[trait] = frame;
        }
    }
    if (Motor::Transform* group = Under(transform(), "Group_Tab/Group_Btn")) {
        // The tabs are one group: the one turned on turns the others off (reported first), so one tab
        // alone reads as chosen.
        auto* exclusive = group->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
        for (const TabTrait trait : AllTabs) {
            Motor::Transform* node = Under(group, "Btn_" + std::to_string(static_cast<int32_t>(trait)));
            if (node == nullptr) continue;
            auto* toggle = FindToggle<UIAllianceTerritoryToggle>(node);
            if (toggle == nullptr) continue;
            // Disables tabs beyond the number of frames found, so the frames must be wired before
            // this loop. With frames 1 to 3 present the size is 3, and Wonder gives 4 - 1 = 3,
            // which disables it. The test compares a count, so it relies on the frames being
            // numbered from 1 without gaps.
            if (static_cast<int32_t>(trait) - 1 >= static_cast<int32_t>(tabFrames.size()))
                toggle->SetIsEnabled(false);
            // The trait is set before the handler is attached because ToggleChange reads it to
            // pick the tab.
            toggle->Trait = trait;
            toggle->SetToggleGroup(exclusive);
            toggle->OnValueChanged.Add(
                [this, toggle](void*, EventArgs<bool>& e) { ToggleChange(toggle, e.Value()); });
            tabs[trait] = toggle;
        }
    }
    InitializeTab(TabTrait::Capital);
}

// The argument must point to an EventArgs holding a Coordinate, since the cast is unchecked. The
// three tabs' handlers all pass exactly that.
void UIAllianceTerritory::GoTo(void* args) {
    auto& e = *static_cast<EventArgs<Model::World::Coordinate>*>(args);
    OnClickGotoBuilding.Raise(this, e);
    ClosePopupMenu();
}

void UIAllianceTerritory::InitializeTab(TabTrait trait) {
    if (UIAlliancePreparationPoint* points = preparationPoint.Get()) points->UpdatePreparation();
    for (auto& [tab, frame] : tabFrames)
        if (Motor::Transform* node = frame.Get()) node->gameObject()->SetActive(tab == trait);
    // The shared progress area is hidden on every switch, and only the flag and capital branches
    // below ask it to update. The elite tab thus never shows a construction left over from another
    // tab.
    if (UIConstructionState* state = constructionState.Get()) state->gameObject()->SetActive(false);
    // Must be set before the switch: UpdateConstructUI returns at once unless the current tab is
    // Capital.
    currentTab = trait;
    if (Motor::Transform* counters = superResources.Get())
        counters->gameObject()->SetActive(trait == TabTrait::ElitePlantion);
    switch (trait) {
    case TabTrait::ElitePlantion:
        HelpKey = "HelpAllianceSuperResources";
        if (UIAllianceElitePlantation* tab = elite.Get()) tab->UpdateData();
        break;
    case TabTrait::Flag:
        HelpKey = "HelpAllianceFlag";
        if (UIAllianceFlag* tab = flags.Get()) tab->UpdateFlag();
        constructionFamilyID = AllianceBuilding::FlagFamilyID();
        if (UIConstructionState* state = constructionState.Get())
            state->UpdateConstructUI(constructionFamilyID);
        break;
    case TabTrait::Capital:
        HelpKey = "HelpAllianceCapital";
        if (UIAllianceBuilding* tab = buildings.Get()) tab->UpdateBuilding();
        UpdateConstructUI();
        break;
    default:
        break;
    }
}

void UIAllianceTerritory::InitializeTab(UISummaryItem* entry) {
    if (entry == nullptr) return;
    // Changing a toggle may itself run ToggleChange and switch tabs along the way. The explicit
    // InitializeTab call at the end settles on the entry's tab whatever the toggles reported.
    for (auto& [tab, toggle] : tabs)
        if (UIAllianceTerritoryToggle* t = toggle.Get()) t->SetIsOn(t->Trait == entry->Trait);
    entry->UpdateData();
    InitializeTab(entry->Trait);
}

// Refreshes only the tab on display; the elite and Wonder tabs are left untouched. On the flag tab
// the progress area is updated only while the alliance has at least one flag.
void UIAllianceTerritory::UpdateTerritory() {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance == nullptr) return;
    if (currentTab == TabTrait::Flag) {
        if (UIAllianceFlag* tab = flags.Get()) tab->UpdateFlag();
        if (alliance->Territory().FlagCount() > 0)
            if (UIConstructionState* state = constructionState.Get())
                state->UpdateConstructUI(AllianceBuilding::FlagFamilyID());
    } else if (currentTab == TabTrait::Capital) {
        if (UIAllianceBuilding* tab = buildings.Get()) tab->UpdateBuilding();
        UpdateConstructUI();
    }
}

void UIAllianceTerritory::UpdateConstructUI() {
    if (currentTab != TabTrait::Capital) return;
    UIConstructionState* state = constructionState.Get();
    if (state != nullptr)
        for (const auto& family : AllianceBuilding::Families())
            if (family && BuildsOnTheCapitalQueue(family->Trait()) &&
                state->UpdateConstructUI(family->ID())) {
                constructionFamilyID = family->ID();
                return;
            }
    // Reached when no family reports a construction or there is no progress area, so an ID from an
    // earlier construction does not linger.
    constructionFamilyID = NoConstruction;
}

// Acts on off reports as well as on reports. Going from Capital to Flag, the group reports Capital
// off first and opens Capital, then Flag on and opens Flag, so the chosen tab wins through that
// order.
void UIAllianceTerritory::ToggleChange(UIAllianceTerritoryToggle* toggle, bool isOn) {
    (void)isOn;
    if (toggle != nullptr) InitializeTab(toggle->Trait);
}

void UIAllianceTerritory::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    if (UIAllianceBuildingPreparation::IsValidate())
        if (UIAllianceBuildingPreparation* popup = UIAllianceBuildingPreparation::Popup())
            popup->ClosePopupMenu();
}

// ---- The index ----

void UIAllianceTerritorySummary::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* list = Under(transform(), "List"))
        for (const TabTrait trait : AllTabs) {
            Motor::Transform* frame =
                Under(list, "AllianceDomain_Index_Item" + std::to_string(static_cast<int32_t>(trait)));
            // Skipping missing frames here matters because Create returns null for a null target,
            // and the loops over items use each pointer unchecked.
            if (frame == nullptr) continue;
            items.push_back(UISummaryItem::Create(
                frame, [this](void* sender, EventArgs<>& e) { ClickTerritoryMenu.Raise(sender, e); }, trait));
        }
    if (Motor::Transform* info = Under(transform(), "Group_Info"))
        preparationPoint = info->gameObject()->GetOrAddComponent<UIAlliancePreparationPoint>();
}

void UIAllianceTerritorySummary::OpenPopupMenu() {
    HelpKey = "HelpAllianceTerritory";
    FullPopupBase::OpenPopupMenu();
    UpdateData();
    // The entries' own UpdateData runs only on opening. A later call to the index's UpdateData
    // refreshes the points and constructions but not the elite site counts.
    for (UISummaryItem* item : items) {
        item->UpdateConstructUI();
        item->UpdateData();
    }
}

void UIAllianceTerritorySummary::UpdateData() {
    if (UIAlliancePreparationPoint* points = preparationPoint.Get()) points->UpdatePreparation();
    for (UISummaryItem* item : items)
        item->UpdateConstructUI();
}

// Every close raises the back event, whatever caused it, and does so after the base class has
// closed the popup.
void UIAllianceTerritorySummary::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    EventArgs<> args;
    BackAllianceMainPopup.Raise(this, args);
}

} // namespace Tarnwick::Skarvo::Client
