/*
 * Runs the finder popup from its toggles, level slider and material list through to the world
 * search. Awake wires the prefab's nodes; opening loads the saved preferences and picks a page;
 * ChangeTab and ChangeMaterialTab switch toggles and lead to the Bind methods, which fill the view
 * from the selected fields. OnFindClick checks the VIP benefit, sends the target with findHistory,
 * closes the popup and saves the search. The reply arrives in OnFindTarget, which passes the tile
 * to TargetFind and records it. Changing the tab, kind or material empties findHistory, since its
 * tiles belong to the former target.
 */
#include "shop/VipFinderPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "data/Item.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "data/VipLevelData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ToggleGroup.h"
#include "hud/GuidanceTracker.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/ItemFactor.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserVipComponent.h"
#include "shop/ItemCells.h"
#include "shop/UIVipPopup.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Model::ModifierTrait;
using Model::WorldObjectTrait;
using Model::World::Coordinate;

std::string Text(std::string_view key, std::initializer_list<FormatArg> args = {}) {
    return Localization::Translator::Get(std::string(key), args);
}

void Set(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

void Show(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

// The presenter's hook has priority; UIManager is the fallback when no hook is set, and without
// either the toast is dropped.
void Toast(Model::ToastTrait trait, std::string_view target) {
    // Through the hub, as the controllers' toasts go.
    auto& presenter = ItemScreensGame().Presenter();
    if (presenter.ShowToast)
        presenter.ShowToast(trait, std::string(target), "", 0);
    else if (UIManager::Verify())
        UIManager::Instance()->ShowToast(trait, target, "", 0);
}

// The kind's name: its text key and the tail of its guidance target.
std::string NameOf(WorldObjectTrait kind) {
    switch (kind) {
    case WorldObjectTrait::Gold:
        return "Gold";
    case WorldObjectTrait::Dungeon:
        return "Dungeon";
    case WorldObjectTrait::Monster:
        return "Monster";
    case WorldObjectTrait::HellGate:
        return "HellGate";
    case WorldObjectTrait::Food:
        return "Food";
    case WorldObjectTrait::Wood:
        return "Wood";
    case WorldObjectTrait::Iron:
        return "Iron";
    case WorldObjectTrait::Mana:
        return "Mana";
    default:
        return "Invalid";
    }
}

std::string TwoDigits(std::size_t position) {
    char name[16];
    std::snprintf(name, sizeof name, "%02zu_Icon", position);
    return name;
}

} // namespace

// ---- a kind of world object ----

void UIVipFinderWorldObjectElement::Find() {
    // Awake and Bind both come here, so whichever runs first does the lookup and the click action
    // is set once.
    if (found) return;
    found = true;
    iconImage = FindImage("Icon", transform());
    if (Motor::Transform* mark = FindChild("Selected", transform())) selectedTag = mark->gameObject();
    titleLabel = FindLabel("Text/Time_Text", transform());
    button = FindButton(transform());
    // The button may sit on the element's own node or on a child named "Btn".
    if (button.Get() == nullptr) button = FindButton("Btn", transform());
    if (Button* own = button.Get()) {
        own->SetAction([this](void*, EventArgs<>&) {
            // Select and target are read at the click, so the action can be set before Bind has
            // filled them in.
            if (Select) Select(target);
        });
        tracker = own->gameObject()->GetOrAddComponent<GuidanceTracker>();
        tracker->IsUI = true;
    }
}

void UIVipFinderWorldObjectElement::Awake() {
    UIMonoObject::Awake();
    Find();
}

// Sets what the click reports, then derives both the title key and the guidance target from one
// name: Gold gives "FinderObjectGold". Binding again replaces the former kind and callback.
void UIVipFinderWorldObjectElement::Bind(WorldObjectTrait kind,
                                         std::function<void(WorldObjectTrait)> select) {
    Find();
    target = kind;
    Select = std::move(select);
    const std::string name = NameOf(kind);
    Set(titleLabel.Get(), Text(name));
    if (tracker != nullptr) tracker->TargetName = "FinderObject" + name;
}

void UIVipFinderWorldObjectElement::SetSelected(bool selected) {
    if (Motor::GameObject* mark = selectedTag.Get()) mark->SetActive(selected);
}

// The mark's active flag is the one record of the selection, so an element without a mark reports
// false even after SetSelected(true).
bool UIVipFinderWorldObjectElement::Selected() const {
    Motor::GameObject* mark = selectedTag.Get();
    return mark != nullptr && mark->activeSelf();
}

// ---- a material row ----

void UIVipFinderMaterialListItem::Initialize() {
    Icon = FindCommonIcon(transform());
    if (Icon != nullptr)
        if (Button* cell = CellButton(Icon)) {
            cell->SetInteractable(true);
            // Data is looked up when the click comes, so a list row that has been given other data
            // reports the material it shows now.
            cell->SetAction([this](void*, EventArgs<>&) {
                if (Data && Data->OnSelect) Data->OnSelect(Data);
            });
        }
}

// The owned count is read from the inventory on entry and is 0 without a user. The selection mark
// comes from the row data, which RefreshMaterialData must have updated beforehand.
void UIVipFinderMaterialListItem::OnEnter(const VipFinderMaterialListItemDataPtr& data) {
    if (!data || Icon == nullptr) return;
    Model::User* user = ItemScreensUser();
    Icon->BindMaterialItem(data->MaterialID,
                           user != nullptr ? user->Inventory().GetItemCount(data->MaterialID) : 0);
    if (Motor::GameObject* mark = Icon->SelectedTag()) mark->SetActive(data->Selected);
}

// ---- the finder ----

void UIVipFinderPopup::Awake() {
    SemiPopupBase::Awake();
    findHistory.clear();
    Motor::Transform* root = FindChild("Group/Pupup_Bg");
    if (root == nullptr) root = transform();
    // Materials, in item-table order.
    for (const auto& item : Model::Item::All()) {
        // Items are grouped by trait, and those whose trait has no material tab are left out. The
        // groups are built once; later binds change just their Selected flags.
        if (!item) continue;
        const auto trait = item->ModifierTrait();
        if (std::find(materialTabOrder.begin(), materialTabOrder.end(), trait) == materialTabOrder.end())
            continue;
        auto row = std::make_shared<VipFinderMaterialListItemData>();
        row->MaterialID = item->ID();
        // The rows are shared with the scroll list, so the callback holds a Ref and checks it
        // instead of keeping a bare pointer to the popup.
        Motor::Ref<UIVipFinderPopup> self(this);
        row->OnSelect = [self](const VipFinderMaterialListItemDataPtr& chosen) {
            if (UIVipFinderPopup* live = self.Get()) live->SelectMaterial(chosen);
        };
        materialData[trait].push_back(std::move(row));
    }
    if (Motor::Transform* title = FindChild("01_Title", root)) {
        auto* group = title->gameObject()->GetComponent<Motor::ToggleGroup>();
        for (const char* name : {"Left", "Right"})
            if (Motor::Transform* node = FindChild(name, title)) {
                Toggle* toggle = FindToggle(node);
                if (toggle == nullptr) continue;
                if (group != nullptr) toggle->SetToggleGroup(group);
                // The index is the toggle's place among those found: with both present, Left is 0
                // (MapTab) and Right is 1 (MaterialTab), the same order as tabContents.
                const int32_t index = static_cast<int32_t>(tabs.size());
                if (toggle->IsOn()) selectedTab = index;
                toggle->OnValueChanged.Add(
                    [this, index](void*, EventArgs<bool>& e) { OnTabValueChanged(index, e.Value()); });
                tabs.emplace_back(toggle);
            }
    }
    Motor::Transform* mapContent = FindChild("02_Content", root);
    Motor::Transform* materialContent = FindChild("03_Content", root);
    // Null entries stay in the list, so that a position still equals its tab number when one
    // content node is absent.
    tabContents = {mapContent, materialContent};
    for (std::size_t p = 0; p < uiOrder.size(); ++p) {
        // Nodes are numbered from 1 in the order of uiOrder: position 0 is "01_Icon" for monsters,
        // position 7 is "08_Icon" for mana. A kind without a node gets no entry, and Element then
        // returns null.
        Motor::Transform* node = mapContent != nullptr ? FindChild(TwoDigits(p + 1), mapContent) : nullptr;
        if (node == nullptr) continue;
        auto* element = node->gameObject()->GetOrAddComponent<UIVipFinderWorldObjectElement>();
        element->Bind(uiOrder[p], [this](WorldObjectTrait kind) { BindResourceAndMonsterTab(kind); });
        worldObjects[uiOrder[p]] = element;
    }
    if (materialContent != nullptr) {
        if (Motor::Transform* buttons = FindChild("Group_Tab/Group_Btn", materialContent)) {
            auto* group = buttons->gameObject()->GetComponent<Motor::ToggleGroup>();
            for (int32_t p = 1; p <= 6; ++p)
                if (Motor::Transform* node = FindChild("Btn_" + std::to_string(p), buttons)) {
                    Toggle* toggle = FindToggle(node);
                    if (toggle == nullptr) continue;
                    if (group != nullptr) toggle->SetToggleGroup(group);
                    // Button names count from 1 and materialTabOrder from 0, so "Btn_3" selects
                    // index 2, the armour materials.
                    const int32_t index = p - 1;
                    if (toggle->IsOn()) selectedMaterialTab = index;
                    toggle->OnValueChanged.Add([this, index](void*, EventArgs<bool>& e) {
                        OnMaterialTabValueChanged(index, e.Value());
                    });
                    materialTabs.emplace_back(toggle);
                }
        }
        if (Motor::Transform* view = FindChild("Scroll", materialContent)) {
            auto* list = view->gameObject()->GetOrAddComponent<Scroll>();
            // The prefab path and row type are set here, ahead of the first InitData call in
            // BindMaterialTab.
            list->SetItemPrefabPath(UIVipFinderMaterialListItem::Path);
            list->SetRowType<UIVipFinderMaterialListItem>();
            materialScroll = list;
        }
    }
    if (Motor::Transform* bottom = FindChild("04_Btn", root)) {
        amountSliderGroup = FindChild("Group_Slider", bottom);
        if (Motor::Transform* texts = FindChild("Group_Text", bottom)) {
            itemDescriptionGroup = texts;
            materialName = FindLabel("01_Text", texts);
            materialDescription = FindLabel("02_Text", texts);
        }
        if (Motor::Transform* group = FindChild("Group_Btn", bottom)) {
            vipDeactiveGroup = FindChild("02_Vip_Inactive", group);
            vipActivateGroup = FindChild("01_Vip_active", group);
            for (Motor::Transform* vip : {vipDeactiveGroup.Get(), vipActivateGroup.Get()})
                if (vip != nullptr)
                    if (Button* open = FindButton("Btn", vip))
                        open->SetAction([this](void*, EventArgs<>&) {
                            // Tested at the click, because the world scene supplies OpenVipPopup
                            // separately through SetOpenVipPopup.
                            if (OpenVipPopup) OpenVipPopup();
                        });
            if (Motor::Transform* on = vipActivateGroup.Get()) {
                vipTimerTransform = FindChild("timer", on);
                vipRemainTime = FindLabel("timer/Time_Text", on);
                vipDescription = FindLabel("Text_caption", on);
                vipActiveLevel = FindLabel("Text", on);
            }
            if (Motor::Transform* off = vipDeactiveGroup.Get()) vipDeactiveLevel = FindLabel("Text", off);
            findButton = FindButton("03_Confirm", group);
            if (Button* find = findButton.Get())
                find->SetAction([this](void*, EventArgs<>&) { OnFindClick(); });
        }
    }
    // A starting range until BindResourceAndMonsterTab sets the maximum for the chosen kind.
    if (::UIAmountSlider* slider = FindSlider()) slider->SetMax(1);
}

::UIAmountSlider* UIVipFinderPopup::FindSlider() {
    if (::UIAmountSlider* live = amountSlider.Get()) return live;
    Motor::Transform* slot = amountSliderGroup.Get();
    if (slot == nullptr) return nullptr;
    Motor::Transform* at = slot;
    if (auto* placeholder = slot->gameObject()->GetComponent<UIPrefabInstantiator>())
        if (Motor::Transform* instance = placeholder->InstanceTransform()) at = instance;
    auto* slider = at->gameObject()->GetOrAddComponent<::UIAmountSlider>();
    slider->LoadComponent();
    amountSlider = slider;
    return slider;
}

UIVipFinderWorldObjectElement* UIVipFinderPopup::Element(WorldObjectTrait kind) const {
    const auto it = worldObjects.find(kind);
    return it != worldObjects.end() ? it->second.Get() : nullptr;
}

// Resets the choices, then reopens the player's last search, or monsters on the map tab when there
// is none. The preferences must be loaded before SetPage, because binding the map tab reads the
// remembered level from them.
void UIVipFinderPopup::OpenPopupMenu() {
    SemiPopupBase::OpenPopupMenu();
    selectedTarget = WorldObjectTrait::Monster;
    selectedMaterialTab = 0;
    selectedMaterialItem = 0;
    Prefs = FinderPreferences::Load();
    Model::User* user = ItemScreensUser();
    std::optional<VIPSearches::Keyword> last;
    if (user != nullptr) last = Prefs->Get(user->ID()).TryGetLastKeyword();
    if (last) {
        SetPage(*last);
    } else {
        selectedTarget = WorldObjectTrait::Monster;
        ChangeTab(MapTab, true);
    }
    SetupRemainVIPActivatedTime();
    BindVIPDescription();
}

void UIVipFinderPopup::OpenPopupMenu(const VIPSearches::Keyword& keyword) {
    OpenPopupMenu();
    SetPage(keyword);
    // The normal opening has already put the remembered level on the slider, so the requested one
    // must follow it. With level 3 remembered and 5 asked for, the slider ends at 5; an argument
    // of 0 leaves it at 3.
    if (keyword.TabID == MapTab && keyword.Argument != 0)
        if (::UIAmountSlider* slider = FindSlider())
            slider->SetValue(static_cast<float>(keyword.Argument), true);
}

// Shows the page a keyword describes. For materials, TargetID is the material tab and Argument the
// item id; for the map, the keyword converts to a kind of object. The fields are set before
// ChangeTab because the binding it triggers reads them.
void UIVipFinderPopup::SetPage(const VIPSearches::Keyword& keyword) {
    if (keyword.TabID != MapTab) {
        selectedMaterialTab = keyword.TargetID;
        selectedMaterialItem = keyword.Argument;
        ChangeTab(keyword.TabID, true);
        ChangeMaterialTab(selectedMaterialTab, true);
        return;
    }
    selectedTarget = SearcheKeywordExtensions::ConvertWorldObjectTrait(keyword);
    ChangeTab(MapTab, true);
}

void UIVipFinderPopup::OnTabValueChanged(int32_t index, bool on) {
    if (on) ChangeTab(index, true);
}

// Selects a tab by number and ignores numbers other than 0 and 1. A toggle that is off is switched
// on first, and the method returns: its change event comes back through OnTabValueChanged with the
// toggle on, and that second pass shows the content and binds. The second pass binds even if the
// first call had bind false.
void UIVipFinderPopup::ChangeTab(int32_t index, bool bind) {
    if (index < 0 || index > MaterialTab) return;
    if (static_cast<std::size_t>(index) < tabs.size())
        if (Toggle* toggle = tabs[static_cast<std::size_t>(index)].Get();
            toggle != nullptr && !toggle->IsOn()) {
            toggle->SetIsOn(true);
            findHistory.clear();
            return;
        }
    for (std::size_t i = 0; i < tabContents.size(); ++i)
        Show(tabContents[i].Get(), static_cast<int32_t>(i) == index);
    selectedTab = index;
    Show(amountSliderGroup.Get(), index == MapTab);
    Show(itemDescriptionGroup.Get(), index == MaterialTab);
    if (bind) BindTab();
}

void UIVipFinderPopup::BindTab() {
    if (selectedTab == MaterialTab) {
        // False here because BindMaterialTab follows anyway; this call just brings the toggle into
        // line with the selected tab.
        ChangeMaterialTab(selectedMaterialTab, false);
        BindMaterialTab(selectedMaterialTab);
    } else {
        // Going to the map tab drops the chosen material, so the material tab later opens with
        // none marked unless a keyword names one.
        selectedMaterialItem = 0;
        BindResourceAndMonsterTab(selectedTarget);
    }
    // Needed on both tabs: a kind without levels may have disabled the button, and the material
    // tab has to enable it again.
    UpdateFindButton();
    UpdateLayout();
}

// Shows one kind as chosen and puts the slider on the level last searched for that kind, or on 1
// if the player has no saved search for it. Choosing the same kind again keeps the search history,
// so the next search can still move on to another tile.
void UIVipFinderPopup::BindResourceAndMonsterTab(WorldObjectTrait kind) {
    if (kind != selectedTarget) findHistory.clear();
    selectedTarget = kind;
    int32_t level = 1;
    if (Prefs)
        if (Model::User* user = ItemScreensUser())
            if (const auto keyword = Prefs->Get(user->ID()).TryGetKeyword(MapTab, static_cast<int32_t>(kind)))
                level = keyword->Argument;
    for (const auto& [trait, element] : worldObjects)
        if (UIVipFinderWorldObjectElement* live = element.Get()) live->SetSelected(trait == kind);
    if (::UIAmountSlider* slider = FindSlider()) {
        // A kind without rows has no level: the slider settles at 0 with its buttons disabled, and so is
        // the search.
        slider->SetMax(kind == WorldObjectTrait::Invalid ? 0 : Model::TileFamily::GetMaxLevel(kind));
        // Follows SetMax so that the level is applied to this kind's range and not to the range of
        // the kind shown before.
        slider->SetValue(static_cast<float>(level), true);
    }
    UpdateFindButton();
}

bool UIVipFinderPopup::HasLevelToFind() {
    ::UIAmountSlider* slider = FindSlider();
    // Without a slider the search stays possible, and OnFindClick then uses level 1.
    return selectedTab != MapTab || slider == nullptr || slider->HasRange();
}

void UIVipFinderPopup::UpdateFindButton() {
    if (Button* find = findButton.Get()) find->SetInteractable(HasLevelToFind());
}

void UIVipFinderPopup::OnMaterialTabValueChanged(int32_t index, bool on) {
    if (on) ChangeMaterialTab(index, true);
}

// Works like ChangeTab: a toggle that is off is switched on, and the binding is left to its change
// event. An index without a toggle goes straight to BindMaterialTab, which brings it into range.
void UIVipFinderPopup::ChangeMaterialTab(int32_t index, bool bind) {
    if (index >= 0 && static_cast<std::size_t>(index) < materialTabs.size())
        if (Toggle* toggle = materialTabs[static_cast<std::size_t>(index)].Get();
            toggle != nullptr && !toggle->IsOn()) {
            toggle->SetIsOn(true);
            findHistory.clear();
            return;
        }
    if (bind) BindMaterialTab(index);
}

void UIVipFinderPopup::BindMaterialTab(int32_t index) {
    // There are six material tabs, so a saved index of 9 becomes 5 and -1 becomes 0; the array
    // access below relies on this.
    selectedMaterialTab = std::clamp(index, 0, static_cast<int32_t>(materialTabOrder.size()) - 1);
    const ModifierTrait trait = materialTabOrder[static_cast<std::size_t>(selectedMaterialTab)];
    // The marks are updated before the list gets its rows, so that OnEnter draws the current
    // choice.
    RefreshMaterialData(trait);
    // A new vector is made for each bind, leaving the one handed to the list earlier unchanged.
    // The row objects inside are shared with materialData.
    shownMaterials = std::make_shared<std::vector<VipFinderMaterialListItemDataPtr>>();
    if (const auto it = materialData.find(trait); it != materialData.end()) *shownMaterials = it->second;
    if (Scroll* list = materialScroll.Get()) list->InitData(shownMaterials);
    const auto item = selectedMaterialItem != 0 ? Model::Item::Get(selectedMaterialItem) : nullptr;
    // The name and description appear just on the tab the chosen material belongs to. On another
    // material tab they are blank, but the choice is kept and shows again on return.
    const bool shown = item && item->ModifierTrait() == trait;
    Set(materialName.Get(), shown ? item->Name() : std::string());
    Set(materialDescription.Get(), shown ? item->Desc() : std::string());
}

// Touches one trait's rows; the others catch up when their tab is bound. A choice of 0 means no
// material, which leaves the rows unmarked.
void UIVipFinderPopup::RefreshMaterialData(ModifierTrait trait) {
    if (const auto it = materialData.find(trait); it != materialData.end())
        for (const auto& row : it->second)
            row->Selected = row->MaterialID == selectedMaterialItem;
}

// Choosing the same material again keeps the history, while another one starts a new search. The
// rebind moves the mark and fills in the name and description.
void UIVipFinderPopup::SelectMaterial(const VipFinderMaterialListItemDataPtr& row) {
    if (!row) return;
    if (row->MaterialID != selectedMaterialItem) findHistory.clear();
    selectedMaterialItem = row->MaterialID;
    BindMaterialTab();
}

void UIVipFinderPopup::OnFindClick() {
    Model::User* user = ItemScreensUser();
    // The level test is repeated here because this method is public and can be called without the
    // button, whose disabled state would otherwise block it.
    if (user == nullptr || !HasLevelToFind()) return;
    const ModifierTrait benefit = VIPSearchTrait();
    auto& vip = user->Vip();
    // Two separate conditions: first whether the player's VIP grants this tab's benefit at all,
    // answered with the level required, then whether it is in force now, answered with the
    // inactive notice. Either failure leaves the popup open and saves nothing.
    if (!vip.IsAvailableBuff(benefit)) {
        Toast(Model::ToastTrait::ToastInsufficientVIPLevel,
              std::to_string(Model::VipLevelData::GetRequiredLevel(benefit)));
        return;
    }
    if (!vip.IsEnabledBuff(benefit)) {
        Toast(Model::ToastTrait::ToastInactiveVIP, "");
        return;
    }
    int32_t targetID = 0;
    VIPSearches::Keyword keyword;
    if (selectedTab == MapTab) {
        ::UIAmountSlider* slider = FindSlider();
        const int32_t level = slider != nullptr ? slider->Amount() : 1;
        const auto family = Model::TileFamily::Get(selectedTarget, level);
        // No family for this kind and level gives target 0, which is still sent with the search.
        targetID = family ? family->ID() : 0;
        // The same three fields as SetPage reads back: dungeons at level 5 give MapTab, the
        // Dungeon value and 5; an armour material gives MaterialTab, 2 and the item id.
        keyword = {MapTab, static_cast<int32_t>(selectedTarget), level};
    } else {
        targetID = selectedMaterialItem;
        keyword = {MaterialTab, selectedMaterialTab, selectedMaterialItem};
    }
    // The popup closes right after the request, so the callback checks that it still exists before
    // using it.
    Motor::Ref<UIVipFinderPopup> self(this);
    ItemScreensGame().World().FindWorldObject(targetID, findHistory, [self](Coordinate found) {
        if (UIVipFinderPopup* live = self.Get()) live->OnFindTarget(found);
    });
    OnCloseClick();
    // A search can be started without OpenPopupMenu having loaded the preferences, so they are
    // loaded here if absent.
    if (!Prefs) Prefs = FinderPreferences::Load();
    Prefs->SaveKeyword(user->ID(), keyword.TabID, keyword.TargetID, keyword.Argument);
}

// Takes the search's answer. An invalid tile means nothing was found: the history is emptied, and
// the next search starts without excluded tiles. Without a TargetFind callback the tile is neither
// shown nor recorded.
void UIVipFinderPopup::OnFindTarget(Coordinate coordinate) {
    if (coordinate == Coordinate::Invalid()) {
        Toast(Model::ToastTrait::NoFindTarget, "");
        findHistory.clear();
        return;
    }
    if (!TargetFind) return;
    TargetFind(coordinate);
    const int32_t key = coordinate.ToInt();
    // A tile seen before means the search has come round. With 10, 20, 30 recorded, an answer of
    // 20 empties the list and leaves just 20, so the next round can offer the others again.
    if (std::find(findHistory.begin(), findHistory.end(), key) != findHistory.end()) findHistory.clear();
    findHistory.push_back(key);
}

// Shows the active or inactive VIP group and writes the level into the visible one. The benefit
// depends on the selected tab, so this has to run again after a tab change; BindTab does so
// through UpdateLayout.
void UIVipFinderPopup::BindVIPDescription() {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    const bool active = user->Vip().IsActive();
    Show(vipActivateGroup.Get(), active);
    Show(vipDeactiveGroup.Get(), !active);
    // The caption sits beside the running VIP timer: it names the level still needed, and steps out of
    // sight once the active VIP already opens this tab's search.
    const ModifierTrait benefit = VIPSearchTrait();
    const bool opened = user->Vip().IsEnabledBuff(benefit);
    if (Label* caption = vipDescription.Get()) Show(caption->transform(), !opened);
    if (!opened)
        Set(vipDescription.Get(), Text("$$VIP {0}를 활성화해야 사용하실 수 있습니다.",
                                       {FormatArg(Model::VipLevelData::GetRequiredLevel(benefit))}));
    const std::string level = std::to_string(user->Vip().Level());
    Set(active ? vipActiveLevel.Get() : vipDeactiveLevel.Get(), level);
}

// Reads the time left from UIVipPopup. Below 0 it hides the timer and rebinds the description,
// which is how an open finder changes to the inactive group when VIP ends. Exactly 0 still counts
// as running here.
void UIVipFinderPopup::SetupRemainVIPActivatedTime() {
    remainVIPActivatedTime = static_cast<double>(UIVipPopup::GetRemainTime());
    if (remainVIPActivatedTime < 0) {
        Show(vipTimerTransform.Get(), false);
        BindVIPDescription();
    } else {
        Show(vipTimerTransform.Get(), true);
    }
}

void UIVipFinderPopup::Update() {
    // A closed finder skips the refresh; OpenPopupMenu calls SetupRemainVIPActivatedTime itself,
    // so the first view is current.
    if (!IsOpen) return;
    SetupRemainVIPActivatedTime();
    // At exactly 0 the label keeps its former text.
    if (remainVIPActivatedTime > 0)
        Set(vipRemainTime.Get(), UITextExtension::AsSimpleTime(static_cast<int64_t>(remainVIPActivatedTime)));
}

// Also reached from the world scene through UpdateVipLayout. Rebinding the material tab hands the
// list its rows again, and the VIP part follows the user's present state.
void UIVipFinderPopup::UpdateLayout() {
    if (selectedTab == MaterialTab) BindMaterialTab();
    BindVIPDescription();
}

} // namespace Tarnwick::Skarvo::Client
