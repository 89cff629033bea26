/*
 * Runs the reinforce popup and the picker that feeds it. Opening stores the target id, and
 * UpdateItem clears the popup, reads the item from the user's equipment and redraws cost, rates
 * and abilities. A tap on an empty material slot remembers its index and opens the picker, whose
 * Selected event brings the chosen id back into that slot. The press checks cost and quality,
 * sends the target with the placed ids to the equipment controller, and on a reply tells the
 * listener and starts again from UpdateItem. The placed materials and the target id are the state
 * these steps share.
 */
#include "heroes/forge/UIForgeReinforce.h"

#include <algorithm>
#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/EquipmentController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/EquipmentRecipe.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "heroes/forge/ForgeItem.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/CultureNumber.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Forge::Show;

namespace {

// Reads as 0 with no current user, so a positive cost then counts as unaffordable.
std::int32_t HeldZuvirurir() {
    Model::User* user = Forge::CurrentUser();
    return user != nullptr ? user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir) : 0;
}

constexpr Motor::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

// ---- the reinforce inventory ----

void UIReinforceInventory::OpenInventory(std::int32_t target) {
    FullPopupBase::OpenPopupMenu();
    // Bind passes this id to GetData to leave the target out of its own material list, so it is
    // stored before the slot is chosen.
    targetItemID = target;
    Toggle* weapon = equipmentSlotToggles.empty() ? nullptr : equipmentSlotToggles[0];
    if (selectedEquipmentSlot == Model::EquipmentSlot::Weapon || weapon == nullptr || weapon->IsOn())
        SetEquipmentSlot(Model::EquipmentSlot::Weapon);
    else
        weapon->SetIsOn(true);
}

void UIReinforceInventory::Bind() {
    equipScroll.Fill(GetData(targetItemID));
}

// Offers the items whose recipe belongs to the selected slot, skipping those without a recipe, the
// equipped ones, the target itself and those the model reports as reinforce material. Materials
// already placed in the popup are not looked up here; OnSelectedMaterial turns away a repeated id.
std::vector<std::shared_ptr<ForgeInventoryItemData>> UIReinforceInventory::GetData(std::int32_t targetID) {
    std::vector<std::shared_ptr<const Model::EquipmentItem>> items;
    if (Model::User* user = Forge::CurrentUser()) {
        const auto& equipment = user->Equipment();
        for (const auto& [id, item] : equipment.Equipments()) {
            auto recipe = item ? Model::EquipmentRecipe::Get(item->Recipe()) : nullptr;
            if (!recipe || recipe->Slot() != selectedEquipmentSlot) continue;
            if (equipment.Equipped(id) || id == targetID || equipment.IsReinforceMaterial(id)) continue;
            items.push_back(item);
        }
    }
    auto rows = EquipmentRows(std::move(items));
    // EquipmentRows leaves the presses to its caller. Here a row can select a cell or change its
    // fold.
    for (const auto& row : rows) {
        row->SelectAction = [this](std::int32_t id) { OnSelection(id); };
        row->FoldoutAction = [this](ForgeInventoryItem* view) { OnChangedEquipScrollFoldState(view); };
    }
    return rows;
}

void UIReinforceInventory::OnSelection(std::int32_t id) {
    EventArgs<std::int32_t> args(id);
    // Listeners run before the picker closes, so the popup has already placed the material when
    // ClosePopupMenu is called.
    Selected.Invoke(this, args);
    ClosePopupMenu();
}

// ---- the rate buttons and the counter ----

void UIReinforcePopup::UIQualityRates::Bind(std::int32_t value, float rate) {
    quality = value;
    if (bgImage != nullptr) bgImage->SetColor(ForgeItem::GetQualityColor(value));
    // A rate strictly between 0 and 1 is printed and lights the effect: 0.25 gives 25.0 percent. A
    // rate of 0 prints as zero with the effect off, which is how SetQualityRateStart blanks the
    // buttons.
    const bool real = rate > 0.0f && rate < 1.0f;
    if (rateLabel != nullptr)
        rateLabel->SetLabel(CultureNumber::Format(real ? static_cast<double>(rate) : 0.0, "P1"));
    ActiveEffect(real);
}

void UIReinforcePopup::UIQualityRates::ActiveEffect(bool active) {
    Show(effect, active);
}

bool UIReinforcePopup::UIQualityRates::EffectShown() const {
    return effect != nullptr && effect->gameObject()->activeSelf();
}

void UIReinforcePopup::ZuvirurirChecker::SetCost(std::int32_t cost) {
    // Kept for the buy button, which passes on the whole cost, not the shortfall.
    needCost = cost;
    const std::int32_t owned = HeldZuvirurir();
    if (countLabel != nullptr) {
        countLabel->SetLabel(Forge::Grouped(owned) + "/" + Forge::Grouped(cost));
        // Holding exactly the cost is enough: 500 of 500 keeps the default colour and shows the
        // check, 499 of 500 turns red and shows the plus.
        countLabel->SetColor(owned < cost ? Red : defaultColor);
    }
    SetStateImages(owned >= cost);
}

void UIReinforcePopup::ZuvirurirChecker::SetStateImages(bool isEnough) {
    // The buy button's action reads this flag too and does nothing while it is true.
    enough = isEnough;
    Show(plusImage, !isEnough);
    Show(checkImage, isEnough);
}

// ---- set-up ----

void UIReinforcePopup::Awake() {
    FullPopupBase::Awake();
    // Must come before Release, which walks the slots, labels and rate buttons collected here.
    Initialize();
    Release();
}

void UIReinforcePopup::Initialize() {
    Motor::Transform* content = FindChild("Group_Content");
    itemNameLabel = FindLabel("Group_Confirm/Name", content);
    uiTargetItem = Forge::OnPlaceholder<UIEquipItem>(FindChild("Group_Confirm/Armor_Content", content));
    qualityRates.clear();
    // Takes Button1, Button2 and so on, stopping at the first missing number, so the layout
    // decides how many qualities are shown at once.
    if (Motor::Transform* group = FindChild("Group_Confirm/Group_Btn", content))
        for (int i = 1; i <= group->childCount(); ++i) {
            Motor::Transform* node = FindChild("Button" + std::to_string(i), group);
            if (node == nullptr) break;
            UIQualityRates rates;
            rates.button = FindButton(node);
            rates.bgImage = FindImage(node);
            rates.rateLabel = FindLabel("Text", node);
            rates.effect = FindChild("Effect", node);
            qualityRates.push_back(rates);
        }
    abilityLabels.clear();
    if (Motor::Transform* texts = FindChild("Group_Confirm/Tip_Content/Group_Text", content))
        for (int i = 1; i <= texts->childCount(); ++i) {
            const std::string row = "Text" + std::to_string(i);
            abilityLabels.emplace_back(FindLabel(row + "/Text", texts), FindLabel(row + "/Num", texts));
        }
    materialSlots.clear();
    if (Motor::Transform* slots = FindChild("Material_Content")) {
        // A failed instantiation ends the loop, so there may be fewer slots than MaxMaterialSlot;
        // later code goes by the size of materialSlots.
        for (int i = 0; i < MaxMaterialSlot; ++i) {
            auto* slot = AssetAssist::Instantiate<UIMaterialSlot>(UIMaterialSlot::AssetPath, slots);
            if (slot == nullptr) break;
            slot->SetInvokeAction([this](UIMaterialSlot* tapped) { OnClickMaterial(tapped); });
            materialSlots.push_back(slot);
        }
        // The row's layout group places the slots side by side when asked (unplaced, they lie on one
        // another).
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(slots))
            Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    reinforceButton = FindButton("Group_Bottom/Group_case1/Btn");
    if (Button* b = reinforceButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickReinfoce(); });
    zuvirurirChecker.countLabel = FindLabel("Num", FindChild("Group_Bottom"));
    zuvirurirChecker.buyButton = FindButton("Icon_Bg");
    if (Button* buy = zuvirurirChecker.buyButton) {
        zuvirurirChecker.plusImage = FindChild("Icon_Plus", buy->transform());
        zuvirurirChecker.checkImage = FindChild("Icon_Check", buy->transform());
        buy->SetAction([this](void*, EventArgs<>&) {
            if (!zuvirurirChecker.enough && OnBuyZuvirurir) OnBuyZuvirurir(zuvirurirChecker.needCost);
        });
    }
    if (zuvirurirChecker.countLabel != nullptr)
        zuvirurirChecker.defaultColor = zuvirurirChecker.countLabel->GetColor();
    // The picker is loaded once, under this popup's own parent, and its Selected event stays
    // subscribed across openings.
    if (UIManager::Verify()) {
        inventory = UIManager::Instance()->LoadPopupUI<UIReinforceInventory>(UIReinforceInventory::AssetPath,
                                                                             transform()->parent(), true);
        if (UIReinforceInventory* picker = inventory.Get())
            Subscribe(picker->Selected,
                      [this](void*, EventArgs<std::int32_t>& e) { OnSelectedMaterial(e.Value()); });
    }
}

// Empties the display and the placed materials but keeps targetEquipmentID, which UpdateItem still
// needs after calling this.
void UIReinforcePopup::Release() {
    FullPopupBase::Release();
    targetItem.reset();
    if (UIEquipItem* cell = uiTargetItem.Get())
        cell->SetEquipItem(nullptr, Model::EquipmentSlot::None, false);
    for (UIMaterialSlot* slot : materialSlots)
        slot->SetCraftMaterialSlot();
    Forge::FillAbilities(abilityLabels, nullptr, 0);
    SetQualityRateStart(1);
    materials.clear();
}

// ---- opening ----

void UIReinforcePopup::OpenReinfoceMenu(std::int32_t targetID) {
    FullPopupBase::OpenPopupMenu();
    targetEquipmentID = targetID;
    // With no result to take an id from, UpdateItem uses the one just stored.
    UpdateItem(nullptr);
}

void UIReinforcePopup::UpdateItem(const EquipmentResult* result) {
    // Dropping the old state first means each update starts with no materials placed, and the
    // popup stays blank if there is no user.
    Release();
    if (result != nullptr) targetEquipmentID = result->EquipmentID;
    Model::User* user = Forge::CurrentUser();
    if (user == nullptr) return;
    // A missing id raises the model's error.
    targetItem = user->Equipment().GetEquipmentItem(targetEquipmentID);
    auto recipe = Model::EquipmentRecipe::Get(targetItem->Recipe());
    if (Label* name = itemNameLabel.Get()) name->SetLabel(targetItem->Name());
    if (UIEquipItem* cell = uiTargetItem.Get()) {
        EquipItem data(targetItem, nullptr);
        cell->SetEquipItem(&data, recipe ? recipe->Slot() : Model::EquipmentSlot::None, true);
    }
    // These three read targetItem, so they follow its assignment; the first two return at once
    // without it.
    UpdateZuvirurir();
    UpdateEnchantEffect();
    UpdateAbility();
}

void UIReinforcePopup::UpdateZuvirurir() {
    if (!targetItem) return;
    Model::User* user = Forge::CurrentUser();
    const std::int32_t cost = user != nullptr ? user->Equipment().CalcZuvirurirCost(targetEquipmentID) : 0;
    zuvirurirChecker.SetCost(cost);
    CheckedCondition(cost);
}

// Sets the button's look and the stored costCondition. OnClickReinfoce tests the quality itself
// instead of reading reinforceGreyed.
void UIReinforcePopup::CheckedCondition(std::int32_t cost) {
    costCondition = HeldZuvirurir() >= cost;
    reinforceGreyed =
        !costCondition || (targetItem && targetItem->Quality() >= Model::EquipmentItem::MaxQuality());
    if (Button* b = reinforceButton.Get()) b->SetIsGrayScaled(reinforceGreyed);
}

std::vector<std::int32_t> UIReinforcePopup::MaterialIDs() const {
    std::vector<std::int32_t> ids;
    for (const auto& [slot, id] : materials)
        ids.push_back(id);
    return ids;
}

void UIReinforcePopup::SetQualityRateStart(std::int32_t start) {
    const auto n = static_cast<std::int32_t>(qualityRates.size());
    // Keeps the last button within the maximum quality: with 4 buttons and a maximum of 10, the
    // start lies between 1 and 7. The inner max keeps the upper bound from falling below 1 when
    // there are more buttons than qualities, as std::clamp needs ordered bounds.
    qualityRateStartQuality = std::clamp(start, 1, std::max(1, Model::EquipmentItem::MaxQuality() - n + 1));
    for (std::int32_t i = 0; i < n; ++i)
        qualityRates[static_cast<std::size_t>(i)].Bind(qualityRateStartQuality + i, 0.0f);
}

void UIReinforcePopup::UpdateEnchantEffect() {
    if (!targetItem) return;
    Model::User* user = Forge::CurrentUser();
    if (user == nullptr) return;
    const std::vector<std::int32_t> ids = MaterialIDs();
    const auto rates = user->Equipment().CalcReinforceRates(targetEquipmentID, ids);
    const auto n = static_cast<std::int32_t>(qualityRates.size());
    // Aims the last button at the next quality: with 4 buttons, quality 5 starts at 3 and shows 3
    // to 6, while quality 1 gives -1, which is clamped to 1. The loop below therefore reads
    // qualityRateStartQuality, not this sum.
    SetQualityRateStart(targetItem->Quality() - n + 2);
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t quality = qualityRateStartQuality + i;
        // A quality absent from the calculated rates is shown with rate 0.
        const float* rate = rates.TryGet(quality);
        qualityRates[static_cast<std::size_t>(i)].Bind(quality, rate != nullptr ? *rate : 0.0f);
    }
}

void UIReinforcePopup::UpdateAbility() {
    Forge::FillAbilities(abilityLabels, targetItem.get(), targetItem ? targetItem->Quality() : 0);
}

// ---- materials and the press ----

void UIReinforcePopup::OnClickMaterial(UIMaterialSlot* slot) {
    const auto found = std::find(materialSlots.begin(), materialSlots.end(), slot);
    if (found == materialSlots.end()) return;
    selectSlot = static_cast<int>(found - materialSlots.begin());
    if (materials.count(selectSlot) != 0) {
        materials.erase(selectSlot);
        slot->RemoveItem();
    } else if (UIReinforceInventory* picker = inventory.Get()) {
        picker->OpenInventory(targetEquipmentID);
    }
    UpdateEnchantEffect();
}

void UIReinforcePopup::OnSelectedMaterial(std::int32_t id) {
    // One item may fill only one slot, or its id would appear twice in the list sent to the rate
    // calculation and to Reinforce. A repeat is logged and changes nothing.
    for (const auto& [slot, placed] : materials)
        if (placed == id) {
            LogAssist::Error("====== Error - ItemReinforcePopupMenu::AddMaterial - (overlap add item)");
            return;
        }
    Model::User* user = Forge::CurrentUser();
    if (user == nullptr || selectSlot < 0 || selectSlot >= static_cast<int>(materialSlots.size())) return;
    materials[selectSlot] = id;
    materialSlots[static_cast<std::size_t>(selectSlot)]->SetEquipItem(user->Equipment().GetEquipmentItem(id));
    UpdateEnchantEffect();
}

void UIReinforcePopup::OnClickReinfoce() {
    Controller::GameController* game = Controller::RunningGame();
    auto toastShort = [game] {
        if (game != nullptr && game->Presenter().ShowToast)
            game->Presenter().ShowToast(Model::ToastTrait::NoResource,
                                        Localization::Translator::Get("$$Zuvirurir"), "", 0);
    };
    if (!costCondition) {
        toastShort();
        return;
    }
    // Recalculates cost and holdings just before sending, since either may have changed since the
    // last redraw; this also refreshes costCondition for the second test.
    UpdateZuvirurir();
    if (!costCondition) {
        toastShort();
        return;
    }
    if (targetItem && targetItem->Quality() >= Model::EquipmentItem::MaxQuality()) {
        if (UIManager::Verify()) UIManager::Instance()->CreateBasicPopup("EquipmentMaxQuality");
        return;
    }
    if (game == nullptr) return;
    // The reply may come after the popup is gone, so the callback holds a Ref and checks it
    // instead of capturing this. An empty id also ends there, leaving the placed materials as they
    // are.
    Motor::Ref<UIReinforcePopup> self(this);
    // Copied now, because the reply needs the quality from before the reinforcement.
    const std::int32_t before = targetItem ? targetItem->Quality() : 0;
    game->Equipment().Reinforce(targetEquipmentID, MaterialIDs(),
                                [self, before](std::optional<std::int32_t> id) {
                                    if (UIReinforcePopup* live = self.Get(); live != nullptr && id)
                                        live->OnCompleteEnchant(*id, before);
                                });
}

void UIReinforcePopup::OnCompleteEnchant(std::int32_t equipmentID, std::int32_t previousQuality) {
    targetEquipmentID = equipmentID;
    const EquipmentResult result{equipmentID, false, previousQuality};
    if (OnResultEnchant) {
        ReinforceResultArgs args(equipmentID, previousQuality);
        // The listener is called before UpdateItem, so it runs while the popup still holds the old
        // item and materials.
        OnResultEnchant(this, args);
    }
    // Reads the item again under the returned id and clears the used materials, making the popup
    // ready for another press.
    UpdateItem(&result);
}

} // namespace Tarnwick::Skarvo::Client
