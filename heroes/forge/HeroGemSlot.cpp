/*
 * Draws a hero's gem slots, runs what a tap on one does, and fills the popup where a gem item is
 * chosen. A slot takes a pointer to its gem in Init and draws from it, while the locked and empty
 * tests ask the hero each time. A tap on an empty slot opens the choice popup with a callback that
 * leads back to EquipGem; a tap on a filled one opens a two-button menu. Changes go out by hero id
 * and slot index, followed by the refresh function given to Init. Awake must have filled the UI
 * caches before Init binds the button and draws.
 */
#include "heroes/forge/HeroGemSlot.h"

#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/HeroController.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "heroes/forge/GemInventory.h"
#include "hud/widgets/CommonIcon.h"
#include "model/common/Gem.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/UISound.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UITooltipMenu.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;
using Model::HeroStatus;

namespace {

// A category tab: its switch-on selects the category.
class GemTabToggle : public Toggle {
public:
    // Assigned after the component is attached to its tab; while it is empty, a change runs only
    // the base class.
    std::function<void(bool)> Changed;
    void OnChange(bool isOn) override {
        Toggle::OnChange(isOn);
        if (Changed) Changed(isOn);
    }
};

} // namespace

// About 0.588 on each colour channel at full alpha, a grey tint where an undamaged gem gets white.
const Motor::Color GemSlot::DamagedGemColor{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1.0f};

// ---- slot ----

void GemSlot::Awake() {
    UIMonoObject::Awake();
    // The lookup on the slot's own transform comes first; only when it finds nothing is the first
    // entry of the button list taken, and front() is read only from a list that has one.
    button = FindButton(transform());
    if (!button) {
        const auto buttons = FindButtons(transform());
        if (!buttons.empty()) button = buttons.front();
    }
    gemImage = FindImage("Image_Gem", transform());
    lockObject = FindChild("Lock", transform());
    plusIcon = FindChild("Add", transform());
    damagedIcon = FindChild("Damage", transform());
    effectObject = FindChild("Effect", transform());
}

void GemSlot::Init(std::shared_ptr<Model::Hero> shown, std::int32_t index, std::function<void()> refresh) {
    hero = std::move(shown);
    slotIndex = index;
    updateMainUIAction = std::move(refresh);
    if (hero && slotIndex < hero->Rank() && !IsEmpty())
        if (const auto* found = hero->Gems().TryGet(slotIndex)) gem = *found;
    // Init can run again on the same slot for another hero or index. Without this reset, a slot
    // that is now empty or locked would keep the gem of the earlier call.
    if (IsEmpty() || IsLocked()) gem.reset();
    Motor::Ref<GemSlot> self(this);
    // OnClickSlot is virtual, so this one binding in the base class serves the subclass too. The
    // handler goes through a Ref and does nothing once the slot is gone.
    HeroUI::OnClick(button.Get(), [self] {
        if (GemSlot* slot = self.Get()) slot->OnClickSlot();
    });
    UpdateUI();
}

bool GemSlot::IsLocked() const {
    // Indexes are zero-based: at rank 3, slots 0, 1 and 2 are open and slot 3 is locked. A slot
    // without a hero counts as locked, which lets callers use the hero after this test has
    // returned false.
    return !hero || slotIndex >= hero->Rank();
}

bool GemSlot::IsEmpty() const {
    // Locked and empty exclude each other: a locked slot answers false here, so a test for empty
    // alone never offers to add a gem to it.
    if (!hero || IsLocked()) return false;
    return !hero->Gems().ContainsKey(slotIndex);
}

void GemSlot::ResetUI() {
    // Everything is switched off first, so UpdateUI only has to switch on the nodes of the state
    // it finds, and nothing from the previous state stays visible.
    HeroUI::Show(gemImage ? gemImage->gameObject() : nullptr, false);
    for (auto* node : {lockObject.Get(), plusIcon.Get(), damagedIcon.Get(), effectObject.Get()})
        HeroUI::Show(node, false);
}

void GemSlot::UpdateUI() {
    ResetUI();
    if (IsLocked()) {
        HeroUI::Show(lockObject.Get(), true);
        return;
    }
    // The hero is asked as well as the pointer, because the pointer dates from the last Init: a
    // gem removed since then still sits in it, yet the slot has to show the plus icon.
    if (IsEmpty() || !gem) {
        HeroUI::Show(plusIcon.Get(), true);
        return;
    }
    if (Image* image = gemImage.Get()) {
        image->gameObject()->SetActive(true);
        image->SetImage(AssetAssist::LoadItemIcon(gem->ItemID()));
        const bool damaged = gem->State() == Model::GemState::Damaged;
        // The colour is set for both states, as an image once tinted grey would otherwise stay
        // grey after the gem is restored.
        gemTint = damaged ? DamagedGemColor : Motor::Color::white;
        image->SetColor(gemTint);
        HeroUI::Show(damagedIcon.Get(), damaged);
    }
}

void GemSlot::PlayEffect() {
    // The node stays on after an effect, so switching it on again would change nothing; going off
    // first gives each play a fresh activation.
    HeroUI::Show(effectObject.Get(), false);
    HeroUI::Show(effectObject.Get(), true);
}

bool GemSlot::Shows(const char* node) const {
    const Motor::Transform* found = FindChild(node, transform());
    // Reads the node's own flag, so the answer can be true while a parent is hidden. A missing
    // node gives false.
    return found != nullptr && found->gameObject()->activeSelf();
}

// ---- the hero screen's slot ----

void HeroGemSlot::OnEnable() {
    GemSlot::OnEnable();
    // The guard keeps a second registration from being made while one is active. OnDisable stops
    // the listener, and the next enable registers it again.
    if (!triggers.Listening())
        triggers.Listen({TriggerType::HeroCaptured},
                        TriggerManager::Action::Bind(this, &HeroGemSlot::OnCaptured));
}

void HeroGemSlot::OnDisable() {
    triggers.Stop();
    // The slot's menu goes with it (its screen closed under it): left, it would stand over every screen.
    if (Motor::GameObject* menu = tooltip.Get()) Motor::Object::Destroy(menu);
    GemSlot::OnDisable();
}

void HeroGemSlot::OnClickSlot() {
    // This test has to come first: a null hero counts as locked, so the status read below has a
    // hero to work on.
    if (IsLocked()) {
        if (UIManager::Verify()) UIManager::Instance()->CreateBasicPopup("NoGemSlot");
        return;
    }
    // These three states refuse every gem action, on filled and empty slots alike, each with its
    // own message. Any other status goes on to the popup or menu.
    switch (hero->Status()) {
    case HeroStatus::Captured:
        HeroUI::Toast(Model::ToastTrait::NoGemAvailableProsoner);
        return;
    case HeroStatus::Released:
        HeroUI::Toast(Model::ToastTrait::NoGemAvailableReleased);
        return;
    case HeroStatus::Dead:
        HeroUI::Toast(Model::ToastTrait::NoGemAvailableExecuted);
        return;
    default:
        break;
    }
    if (!UIManager::Verify()) return;
    Motor::Ref<HeroGemSlot> self(this);
    if (IsEmpty()) {
        HeroEquipGemPopup* popup = UIManager::Instance()->GetScenePopup<HeroEquipGemPopup>();
        if (popup == nullptr) return;
        popup->OpenPopupMenu();
        // Called directly because a tab's own handler ignores the category that is already
        // current. It rebuilds the list, so the gems and counts match the inventory at this
        // opening.
        popup->SelectCategory(popup->CurrentCategory());
        // Replaces the callback of whichever slot used the popup before, so the chosen item goes
        // to the slot tapped last.
        popup->SetConfirmAction([self](std::int32_t itemID) {
            if (HeroGemSlot* slot = self.Get()) slot->EquipGem(itemID);
        });
        currentPopup = popup;
        return;
    }
    auto* menu = UIManager::Instance()->LoadUI<UITooltipMenu>(UITooltipMenu::AssetPath);
    if (menu == nullptr) return;
    // Kept so that OnDisable and OnCaptured can destroy the menu.
    tooltip = menu->gameObject();
    Motor::Vector3 start = Position();
    // Shifts the menu right by a tenth of the screen width: 108 on a screen 1080 wide.
    start.x += static_cast<float>(Motor::Screen::width()) * 0.1f;
    // Fixed when the menu opens and captured by the second button, so its label and its action
    // agree even if the gem's state changes meanwhile.
    const bool damaged = gem && gem->State() == Model::GemState::Damaged;
    menu->Init(
        Translator::Get("$$제거"), Translator::Get(damaged ? "$$복구" : "$$강화"),
        [self] {
            if (HeroGemSlot* slot = self.Get()) slot->RemoveGem();
        },
        [self, damaged] {
            if (HeroGemSlot* slot = self.Get()) damaged ? slot->RestoreGem() : slot->StrengthenGem();
        },
        start);
    PlayEffect();
}

void HeroGemSlot::RemoveGem() {
    if (!UIManager::Verify() || !hero) return;
    const std::int32_t heroID = hero->FamilyID();
    const std::int32_t slot = slotIndex;
    // The confirmation works from copies of the id, the index and the refresh function, so it can
    // still finish after this slot has been destroyed.
    auto refresh = updateMainUIAction;
    CommonPopupBase* popup = UIManager::Instance()->CreateBasicPopup(
        "HeroGemDelete", std::nullopt, TextKey::Get("HeroGemDelete"), 0, nullptr,
        [heroID, slot, refresh](void*, EventArgs<CommonPopupBase*>&) {
            // The controller is looked up on confirmation, not when the popup opens, and the
            // change is made before the refresh so that the redraw can read the new state.
            if (auto* heroes = HeroUI::Heroes()) heroes->RemoveGem(heroID, slot);
            if (refresh) refresh();
        });
    currentPopup = popup;
}

void HeroGemSlot::StrengthenGem() {
    if (!gem || !hero) return;
    // Tested before the popup is loaded, so a gem at its top level gets only the message.
    if (gem->IsMaxLevel()) {
        HeroUI::Toast(Model::ToastTrait::CantGemUpgrade);
        return;
    }
    if (!UIManager::Verify()) return;
    auto* popup = UIManager::Instance()->LoadUI<GemStrengthPopup>(GemStrengthPopup::AssetPath);
    if (popup == nullptr) return;
    const std::int32_t heroID = hero->FamilyID();
    const std::int32_t slot = slotIndex;
    auto refresh = updateMainUIAction;
    popup->Init(
        gem,
        [heroID, slot, refresh](std::int32_t) {
            if (auto* heroes = HeroUI::Heroes()) heroes->StrengthenGem(heroID, slot);
            if (refresh) refresh();
        },
        true);
    currentPopup = popup;
}

void HeroGemSlot::RestoreGem() {
    if (!gem || !hero || !UIManager::Verify()) return;
    auto* popup = UIManager::Instance()->LoadUI<GemRestorePopup>(GemRestorePopup::AssetPath);
    if (popup == nullptr) return;
    // Unlike removal and strengthening, no controller call is made here; the popup receives the
    // hero id, slot, gem and refresh function and takes over from there.
    popup->Init(hero->FamilyID(), slotIndex, gem, updateMainUIAction);
    currentPopup = popup;
}

void HeroGemSlot::EquipGem(std::int32_t itemID) {
    if (!hero) return;
    if (auto* heroes = HeroUI::Heroes()) heroes->AddGem(hero->FamilyID(), itemID, slotIndex);
    // The refresh runs before PlayEffect because a redraw of this slot goes through ResetUI, which
    // hides the effect node and would cut the effect off.
    if (updateMainUIAction) updateMainUIAction();
    PlayEffect();
    UISound::PlayPopEffect("UI_EquipGem");
}

void HeroGemSlot::OnCaptured(const std::vector<std::any>& parameters) {
    // Captures of other heroes are ignored by comparing the message with this hero's family id.
    if (!hero || !HeroUI::TriggerHolds(parameters, hero->FamilyID())) return;
    // The reference is not cleared when a popup closes, so IsOpen is checked to avoid closing one
    // that is already shut.
    if (PopupMenuBase* popup = currentPopup.Get(); popup != nullptr && popup->IsOpen) popup->ClosePopupMenu();
    if (Motor::GameObject* menu = tooltip.Get(); menu != nullptr && menu->activeSelf())
        Motor::Object::Destroy(menu);
}

// ---- gem choice ----

void HeroEquipGemPopup::Awake() {
    SemiPopupBase::Awake();
    content = FindChild("Scroll View/Viewport/Content", transform());
    gemAbilityTypeLabel = FindLabel("gemAbilityTypeText", transform());
    gemAbilityValueLabel = FindLabel("gemAbilityValueText", transform());
    confirmButton = FindButton("02_Confirm", transform());
    Motor::Ref<HeroEquipGemPopup> self(this);
    const auto close = [self] {
        if (HeroEquipGemPopup* popup = self.Get()) popup->ClosePopupMenu();
    };
    HeroUI::OnClick(FindButton("01_Cancel", transform()), close);
    HeroUI::OnClick(FindButton("btn_Close", transform()), close);
    if (Button* confirm = confirmButton.Get()) {
        HeroUI::OnClick(confirm, [self] {
            if (HeroEquipGemPopup* popup = self.Get()) popup->OnClickConfirm();
        });
        // Stays off until a gem is selected, in step with confirmEnabled, which starts as false.
        confirm->SetInteractable(false);
    }
    // A cache's copy starts empty, so the list of tabs is made at its full size before it is filled: a
    // list that grew would have copied, and lost, the tabs bound before.
    tabs.reserve(4);
    if (Motor::Transform* group = FindChild("02_Tab", transform()))
        for (int i = 1; i <= 4; ++i) {
            // Builds Tab_01 to Tab_04, and the number is also the category value. With all four
            // nodes present, category 1 lands at tabs[0], the position SelectCategory counts on.
            std::string name = std::string("Tab_0") + std::to_string(i);
            Motor::Transform* tab = group->Find(name);
            if (tab == nullptr) continue;
            auto* toggle = AttachComponent<GemTabToggle>(tab);
            toggle->SetMGUIComponent(tab->GetComponent<Motor::Toggle>());
            const auto category = static_cast<Model::SkillCategory>(i);
            toggle->Changed = [self, category](bool on) {
                HeroEquipGemPopup* popup = self.Get();
                // Switch-offs are dropped, and so is a switch-on for the current category. This
                // stops SelectCategory from being entered again if its own SetIsOn raises a
                // change.
                if (popup == nullptr || !on || popup->currentCategory == category) return;
                popup->SelectCategory(category);
            };
            tabs.emplace_back();
            tabs.back() = toggle;
        }
}

void HeroEquipGemPopup::Init(std::function<void(std::int32_t)> action) {
    SelectCategory(currentCategory);
    confirmAction = std::move(action);
}

void HeroEquipGemPopup::SelectCategory(Model::SkillCategory category) {
    // Set before the tabs and the list are touched: the tab handlers compare against it and
    // ShowGem reads it.
    currentCategory = category;
    // The category's tab alone is lit, and it takes no tap while it is open.
    const int open = static_cast<int>(category) - 1;
    // Category 3 gives open = 2, so the third tab is lit and locked while the others can be
    // tapped.
    for (std::size_t t = 0; t < tabs.size(); ++t)
        if (Toggle* tab = tabs[t].Get()) {
            tab->SetIsOn(static_cast<int>(t) == open);
            tab->SetInteractable(static_cast<int>(t) != open);
        }
    ShowGem();
    // ShowGem selects the first gem when there is one, so confirm ends up on exactly when the list
    // has rows. For an empty category this is the step that turns it off.
    confirmEnabled = selectedGemData != nullptr;
    if (Button* confirm = confirmButton.Get()) confirm->SetInteractable(confirmEnabled);
}

void HeroEquipGemPopup::ShowGem() {
    gems.clear();
    selectedGemData.reset();
    const auto value = static_cast<std::int32_t>(currentCategory);
    Model::User* user = HeroUI::User();
    if (value >= 1 && value <= 4 && user != nullptr) {
        // Categories 1 to 4 become trait values 143 to 146, so those four traits must stay
        // consecutive and in category order. Gems for all skills follow the category's own and
        // appear under every tab. Items the user holds none of are left out.
        for (const auto trait :
             {static_cast<Model::ModifierTrait>(value + 142), Model::ModifierTrait::AllSkillUpgrade}) {
            const auto items = Model::Item::Get(trait);
            if (!items) continue;
            for (const auto& item : *items)
                if (item && user->Inventory().GetItemCount(item->ID()) > 0) {
                    auto row = std::make_shared<GemListData>();
                    row->ItemData = item;
                    row->Popup = this;
                    gems.push_back(std::move(row));
                }
        }
    }
    // The labels come back only through SetGemAbility, so a category without gems leaves them
    // hidden.
    HeroUI::Show(gemAbilityTypeLabel ? gemAbilityTypeLabel->gameObject() : nullptr, false);
    HeroUI::Show(gemAbilityValueLabel ? gemAbilityValueLabel->gameObject() : nullptr, false);
    // The cells: one per gem under the list, each choosing its row.
    for (auto& cell : cells)
        if (UIMonoObject* live = cell.Get()) Motor::Object::Destroy(live->gameObject());
    cells.clear();
    // Cells are added in the order of the rows because RedrawCells pairs the two lists by index.
    if (content && UIManager::Verify())
        for (const auto& row : gems)
            if (auto* cell = UIManager::Instance()->LoadUI<UIMonoObject>(CellPath, content.Get())) {
                cells.emplace_back(cell);
                Motor::Ref<HeroEquipGemPopup> self(this);
                // Held weakly so that a cell does not keep its row alive: a tap on a cell from a
                // list since replaced finds no row and does nothing.
                std::weak_ptr<GemListData> weak = row;
                HeroUI::OnClick(cell->FindButton(cell->transform()), [self, weak] {
                    HeroEquipGemPopup* popup = self.Get();
                    if (auto data = weak.lock(); popup != nullptr && data) popup->SelectItem(data);
                });
            }
    // The cells laid side by side from the list's left edge.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content.Get()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The selection was reset above, so SelectItem does not take this row for a repeat and return
    // early.
    if (!gems.empty()) SelectItem(gems.front());
    RedrawCells();
}

void HeroEquipGemPopup::SelectItem(const std::shared_ptr<GemListData>& listData) {
    if (!listData || listData == selectedGemData) return;
    // The old row's flag is cleared before the new one is set, which keeps at most one row marked
    // when the cells are redrawn.
    if (selectedGemData) selectedGemData->Selected = false;
    selectedGemData = listData;
    selectedGemData->Selected = true;
    SetGemAbility();
    RedrawCells();
    confirmEnabled = true;
    if (Button* confirm = confirmButton.Get()) confirm->SetInteractable(true);
}

void HeroEquipGemPopup::RedrawCells() {
    Model::User* user = HeroUI::User();
    // Stops at the shorter list and skips destroyed cells. Counts are read from the inventory at
    // each redraw and show 0 without a user.
    for (std::size_t i = 0; i < cells.size() && i < gems.size(); ++i) {
        UIMonoObject* cell = cells[i].Get();
        if (cell == nullptr || !gems[i]->ItemData) continue;
        if (Image* icon = cell->FindImage("Icon", cell->transform()))
            icon->SetImage(AssetAssist::LoadItemIcon(gems[i]->ItemData->ID()));
        if (Label* count = cell->FindLabel("Text_Num", cell->transform()))
            count->SetLabel(std::to_string(
                user != nullptr ? user->Inventory().GetItemCount(gems[i]->ItemData->ID()) : 0));
        HeroUI::Show(cell->FindChild("Selected", cell->transform()), gems[i]->Selected);
    }
}

void HeroEquipGemPopup::SetGemAbility() {
    if (!selectedGemData || !selectedGemData->ItemData) return;
    const auto& item = *selectedGemData->ItemData;
    if (Label* type = gemAbilityTypeLabel.Get()) {
        type->gameObject()->SetActive(true);
        type->SetLabel(TextKey::Get(Model::ToString(item.ModifierTrait())));
    }
    if (Label* value = gemAbilityValueLabel.Get()) {
        value->gameObject()->SetActive(true);
        value->SetLabel("+" + UITextExtension::AsCommaString(item.ModifierValue()));
    }
}

void HeroEquipGemPopup::OnClickConfirm() {
    if (!selectedGemData || !selectedGemData->ItemData) return;
    const std::int32_t itemID = selectedGemData->ItemData->ID();
    // The id and the callback are copied before the call, so the action may replace confirmAction
    // or change the selection without disturbing the function that is running.
    auto action = confirmAction;
    if (action) action(itemID);
    ClosePopupMenu();
}

bool HeroEquipGemPopup::AbilityShown() const {
    return gemAbilityValueLabel && gemAbilityValueLabel->gameObject()->activeSelf();
}

std::string HeroEquipGemPopup::AbilityValue() const {
    // ShowGem hides the label without clearing it, so this can return the previous gem's text;
    // AbilityShown tells whether it is on display.
    return gemAbilityValueLabel ? gemAbilityValueLabel->Text().value_or(std::string()) : std::string();
}

} // namespace Tarnwick::Skarvo::Client
