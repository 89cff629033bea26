/*
 * Shows the player's gems and runs the two popups that change them. The box turns the held gems
 * into row data, builds one row object per entry, and gives the rows callbacks for strengthening
 * and for folding the other rows. A tap changes the fold state in the row's data, and the row then
 * redraws from it. The popups check the held amounts, hand the change to a callback or controller,
 * and then switch to a result face whose confirm button closes them. Counts are read from the
 * user's inventory at each draw, so a change shows after the next redraw or rebuild.
 */
#include "heroes/forge/GemInventory.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/HeroController.h"
#include "controllers/ItemController.h"
#include "data/Cost.h"
#include "data/GemRestoreCost.h"
#include "data/Item.h"
#include "data/ItemTrait.h"
#include "data/ModifierTrait.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/hall/HeroUI.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/Requirement.h"
#include "model/common/Gem.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;

namespace {

std::int32_t Held(std::int32_t itemID) {
    Model::User* user = HeroUI::User();
    // Without a user the count is 0, so the box comes out empty and the strengthen popup refuses
    // to go on.
    return user != nullptr ? user->Inventory().GetItemCount(itemID) : 0;
}

void SetIcon(Motor::Transform* slot, std::int32_t itemID) {
    // A missing slot, icon node or image is passed over, so a prefab lacking one of them still
    // opens.
    if (slot == nullptr) return;
    if (Motor::Transform* icon = slot->Find("Icon"))
        if (auto* image = icon->GetComponent<Motor::Image>()) {
            image->SetSprite(AssetAssist::LoadItemIcon(itemID));
        }
}

void SetText(Motor::Transform* node, const std::string& text) {
    if (node == nullptr) return;
    if (auto* label = node->GetComponent<Motor::Text>()) label->SetText(text);
}

std::string AbilityType(const Model::Item& item) {
    return TextKey::Get(Model::ToString(item.ModifierTrait()));
}

std::string Plus(std::int32_t value) {
    return "+" + UITextExtension::AsCommaString(value);
}

} // namespace

void FillCostRows(Motor::Transform* list, const std::shared_ptr<const Model::Cost>& cost) {
    if (list == nullptr || !UIManager::Verify()) return;
    // Walks from the last child to the first, so the indexes still to visit stay right whether or
    // not a destroyed child leaves the list at once.
    for (int i = list->childCount() - 1; i >= 0; --i)
        Motor::Object::Destroy(list->GetChild(i)->gameObject());
    // Tested after the clearing, so a null cost leaves an empty list instead of the rows of an
    // earlier one.
    if (!cost || !HeroUI::Hub()) return;
    Requirement requirement(*HeroUI::Hub(), cost, nullptr);
    for (const auto& row : requirement.ScrollListData()) {
        if (!row) continue;
        auto* rowObject = UIManager::Instance()->LoadUI<UIMonoObject>(GemRestorePopup::RowPath, list);
        if (rowObject == nullptr) continue;
        std::string value;
        // Only condition rows carry a held and a required number; other kinds keep an empty value
        // text.
        if (auto* condition = dynamic_cast<RequirementConditionData*>(row.get()))
            value = UITextExtension::AsCommaString(condition->CurrentValue) + "/" +
                    UITextExtension::AsCommaString(condition->RequiredValue);
        // The requirement row's condition face: name and held/needed; its queue face stays hidden.
        Motor::Transform* root = rowObject->transform();
        if (Motor::Transform* queue = root->Find("Queue")) queue->gameObject()->SetActive(false);
        Motor::Transform* face = root->Find("Condition");
        // A row prefab without a "Condition" node is filled directly at its root.
        if (face == nullptr) face = root;
        SetText(face->Find("Text1"), row->Name);
        SetText(face->Find("Text2"), value);
        for (const char* unused : {"Check", "Btn"})
            if (Motor::Transform* node = face->Find(unused)) node->gameObject()->SetActive(false);
        if (Motor::Transform* icon = face->Find("Icon"))
            if (auto* image = icon->GetComponent<Motor::Image>()) image->SetSprite(row->IconImage);
    }
}

// ---- detail ----

void UIGemInventoryDetail::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* slot = FindChild("Content/Slot_Item", transform()))
        target = AttachComponent<CommonIcon>(slot);
    nameLabel = FindLabel("Name", transform());
    descriptionLabel = FindLabel("Description", transform());
    strengthButton = FindButton("Btn", transform());
    if (strengthButton)
        if (Label* label = FindLabel("Text", strengthButton->transform()))
            label->SetLabel(Translator::Get("$$강화하기"));
    // Each list of caches is made at its full size before it is filled (a cache's copy starts empty, so a
    // list that grew would lose the nodes found before).
    if (Motor::Transform* group = FindChild("Tail_Group", transform())) {
        tails.reserve(static_cast<std::size_t>(group->childCount()));
        for (int i = 1;; ++i) {
            // Node names count from 1 and the vector from 0, so Tail1 is tails[0]. The first
            // missing number ends the search, so a gap in the names hides the later tails from the
            // code.
            Motor::Transform* tail = group->Find("Tail" + std::to_string(i));
            if (tail == nullptr) break;
            tails.emplace_back();
            tails.back() = tail;
        }
    }
    // The click handler holds a Ref instead of a bare pointer, so a click that comes after the
    // detail is destroyed does nothing.
    Motor::Ref<UIGemInventoryDetail> self(this);
    HeroUI::OnClick(strengthButton.Get(), [self] {
        if (UIGemInventoryDetail* detail = self.Get()) detail->PressStrength();
    });
}

void UIGemInventoryDetail::PressStrength() {
    // Hands on the gem's id alone; how many to make is chosen later in the strengthen popup.
    if (cached && StrengthAction) StrengthAction(cached->ID());
}

void UIGemInventoryDetail::SetItem(std::shared_ptr<const Model::Item> item, std::int32_t tailIndex) {
    cached = std::move(item);
    Draw();
    // Shows just the tail under the tapped cell. An index that matches no tail, such as -1, hides
    // them all.
    for (std::size_t i = 0; i < tails.size(); ++i)
        HeroUI::Show(tails[i].Get(), static_cast<std::int32_t>(i) == tailIndex);
}

void UIGemInventoryDetail::Refresh() {
    if (cached) Draw();
}

void UIGemInventoryDetail::Draw() {
    if (!cached) return;
    if (CommonIcon* icon = target.Get()) icon->BindInventoryItem(cached, Held(cached->ID()));
    if (Label* name = nameLabel.Get()) name->SetLabel(cached->Name());
    if (Label* desc = descriptionLabel.Get()) desc->SetLabel(cached->Desc());
    // Five held gems enable the button, four do not. A gem with no item at the next id stays
    // pressable whatever the count, so that OnClickGemStrength can answer a gem of the highest
    // level with a toast.
    strengthEnabled = Held(cached->ID()) > 4 || !Model::Item::Exist(cached->ID() + 1);
    if (Button* button = strengthButton.Get()) button->SetInteractable(strengthEnabled);
}

bool UIGemInventoryDetail::StrengthEnabled() const {
    return strengthEnabled;
}

// ---- row ----

void GemInventoryListItem::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* group = FindChild("ItemGroup", transform())) {
        itemUI.reserve(static_cast<std::size_t>(group->childCount()));
        selectMarks.reserve(static_cast<std::size_t>(group->childCount()));
        // Both vectors grow by one per cell even when the icon or the mark is not found, so one
        // index means the same cell in itemUI, selectMarks and the row data's ItemFactors.
        for (int i = 1;; ++i) {
            Motor::Transform* cell = group->Find("Item" + std::to_string(i));
            if (cell == nullptr) break;
            itemUI.emplace_back();
            itemUI.back() = AttachComponent<CommonIcon>(cell);
            selectMarks.emplace_back();
            selectMarks.back() = cell->Find("Selected");
            Motor::Ref<GemInventoryListItem> self(this);
            // The handler needs its own zero-based copy, as i goes on changing: a tap on Item1
            // reports 0.
            const int index = i - 1;
            if (Button* button = FindButton(cell))
                HeroUI::OnClick(button, [self, index] {
                    if (GemInventoryListItem* row = self.Get()) row->TapCell(index);
                });
        }
    }
    detailInstatiator = FindChild("Link_DropDown_Detail", transform());
}

void GemInventoryListItem::OnEnter(std::shared_ptr<GemInventoryListItemData> rowData) {
    data = std::move(rowData);
    std::vector<std::int32_t> seen;
    for (std::size_t i = 0; i < itemUI.size(); ++i) {
        CommonIcon* cell = itemUI[i].Get();
        // The prefab may have more cells than the data has entries; cells past the end, and all
        // cells of a row without data, are drawn empty.
        const auto item = data && i < data->ItemFactors.size() ? data->ItemFactors[i] : nullptr;
        if (cell == nullptr) continue;
        if (item) {
            cell->BindInventoryItem(item, Held(item->ID()));
            seen.push_back(item->ID());
        } else {
            cell->SetEmpty();
        }
    }
    // The gems shown are marked as read in one call for the whole row, and a row of empty cells
    // makes no call.
    if (!seen.empty())
        if (auto* game = HeroUI::Hub()) game->Item().SetReadItem(seen);
    BindFoldState();
}

void GemInventoryListItem::TapCell(int index) {
    // The range test has to stand before the array access, which does not check its index. Taps on
    // empty cells end here too, so an empty row never unfolds.
    if (!data || index < 0 || index >= GemInventoryListItemData::ContentSize || !data->ItemFactors[index])
        return;
    data->TapSlot(index);
    // Must run before the detail is used: on the first unfolding this call creates it, and
    // detailUI is empty until then.
    BindFoldState();
    if (data->Foldout()) {
        if (UIGemInventoryDetail* detail = detailUI.Get()) {
            detail->SetItem(data->ItemFactors[index], data->TailIndex);
            detail->StrengthAction = data->StrengthAction;
        }
        // Passes this row so that the box can fold the others and leave this one open.
        if (data->FoldoutAction) data->FoldoutAction(this);
    }
}

void GemInventoryListItem::BindFoldState() {
    const bool open = data && data->Foldout();
    // The detail component is attached the first time a row unfolds; until then the link node is
    // merely hidden. Later unfoldings reuse it.
    if (open && !detailUI && detailInstatiator) {
        detailInstatiator->gameObject()->SetActive(true);
        detailUI = AttachComponent<UIGemInventoryDetail>(detailInstatiator.Get());
    }
    if (UIGemInventoryDetail* detail = detailUI.Get()) {
        detail->gameObject()->SetActive(open);
        // Redraws the gem set earlier with its present count. On the first unfolding no gem is
        // cached yet, so nothing is drawn until TapCell calls SetItem.
        if (open) detail->Refresh();
    } else {
        HeroUI::Show(detailInstatiator.Get(), false);
    }
    // The height goes to both the rectangle and the layout element, so the two agree on 565 for an
    // unfolded row and 210 for a folded one.
    if (auto* rect = RectTransform()) {
        Motor::Vector2 size = rect->sizeDelta();
        size.y = open ? UnfoldedHeight : FoldedHeight;
        rect->SetSizeDelta(size);
    }
    if (auto* element = transform()->GetComponent<Motor::LayoutElement>())
        element->preferredHeight = open ? UnfoldedHeight : FoldedHeight;
    // The mark follows the data's TailIndex, the same index that picks the tail; a row without
    // data shows no mark.
    for (std::size_t i = 0; i < selectMarks.size(); ++i)
        HeroUI::Show(selectMarks[i].Get(), data && static_cast<std::int32_t>(i) == data->TailIndex);
}

void GemInventoryListItem::Fold() {
    if (!data) return;
    // Changes the data and redraws without calling FoldoutAction, so folding the other rows from
    // inside that callback cannot set off another round.
    data->SetFoldout(false);
    BindFoldState();
}

float GemInventoryListItem::Height() const {
    // Answers from the data's fold state, not from the laid-out rectangle, so it is right even
    // before a layout pass.
    return data && data->Foldout() ? UnfoldedHeight : FoldedHeight;
}

// ---- the jewel box ----

void UIGemInventoryPopup::Awake() {
    FullPopupBase::Awake();
    content = FindChild("Jewel_List/Scroll View/Viewport/Content", transform());
}

std::vector<std::shared_ptr<GemInventoryListItemData>>
UIGemInventoryPopup::GetData(std::function<void(std::int32_t)> strength,
                             std::function<void(GemInventoryListItem*)> foldout) {
    std::vector<std::shared_ptr<const Model::Item>> gems;
    for (const auto& item : Model::GameData<Model::Item>::All())
        if (item && item->Trait() == Model::ItemTrait::Gem && Held(item->ID()) > 0) gems.push_back(item);
    const int count = static_cast<int>(gems.size());
    // Rounds up to whole rows, then applies the minimum: 30 gems give (30 + 3) / 4 = 8 rows, while
    // 5 gems give 2 and are raised to 7.
    const int rowCount = std::max(MinimumRows, (count + GemInventoryListItemData::ContentSize - 1) /
                                                   GemInventoryListItemData::ContentSize);
    std::vector<std::shared_ptr<GemInventoryListItemData>> rowsData;
    for (int r = 0; r < rowCount; ++r) {
        auto row = std::make_shared<GemInventoryListItemData>();
        for (int c = 0; c < GemInventoryListItemData::ContentSize; ++c) {
            const int at = r * GemInventoryListItemData::ContentSize + c;
            // Cells past the last gem keep their null item. With 30 gems the eighth row holds gems
            // 28 and 29 and two empty cells.
            if (at < count) row->ItemFactors[c] = gems[at];
        }
        row->StrengthAction = strength;
        row->FoldoutAction = foldout;
        rowsData.push_back(std::move(row));
    }
    return rowsData;
}

void UIGemInventoryPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    // Rebuilt on every opening, so gems won or spent while the box was closed are counted.
    InitScroll();
}

void UIGemInventoryPopup::ClosePopupMenu() {
    ClearRows();
    FullPopupBase::ClosePopupMenu();
}

void UIGemInventoryPopup::ClearRows() {
    for (auto& row : rows)
        if (GemInventoryListItem* live = row.Get()) Motor::Object::Destroy(live->gameObject());
    rows.clear();
}

void UIGemInventoryPopup::InitScroll() {
    // Old rows go first, even if the new ones cannot be built. As the row data is made anew as
    // well, no fold state is carried over a rebuild.
    ClearRows();
    if (!content || !UIManager::Verify()) return;
    Motor::Ref<UIGemInventoryPopup> self(this);
    auto data = GetData(
        [self](std::int32_t itemID) {
            if (UIGemInventoryPopup* box = self.Get()) box->OnClickGemStrength(itemID);
        },
        [self](GemInventoryListItem* unfolded) {
            // Looks the rows up through the box at the time of the tap, because this callback is
            // made before any row exists.
            if (UIGemInventoryPopup* box = self.Get())
                for (auto& row : box->rows)
                    if (GemInventoryListItem* live = row.Get(); live != nullptr && live != unfolded)
                        live->Fold();
        });
    for (auto& rowData : data)
        if (auto* row = UIManager::Instance()->LoadUI<GemInventoryListItem>(RowPath, content.Get())) {
            rows.emplace_back(row);
            row->OnEnter(rowData);
        }
    // Done once after the loop, when OnEnter has given each row its height.
    HeroUI::Relayout(content.Get());
}

void UIGemInventoryPopup::OnClickGemStrength(std::int32_t itemID) {
    // A temporary gem made from the id alone, used to ask for its level and to fill the popup; it
    // is not one set in a hero's slot.
    auto gem = std::make_shared<Model::Gem>(itemID, Model::GemState::Installed);
    if (gem->IsMaxLevel()) {
        HeroUI::Toast(Model::ToastTrait::MaxGemLevel);
        return;
    }
    if (!UIManager::Verify()) return;
    auto* popup = UIManager::Instance()->LoadUI<GemStrengthPopup>(GemStrengthPopup::AssetPath);
    if (popup == nullptr) return;
    Motor::Ref<UIGemInventoryPopup> self(this);
    popup->Init(
        gem,
        [self, itemID](std::int32_t amount) {
            // The change comes before the rebuild, so the new rows read the new counts. It is also
            // made when the box has gone in the meantime; just the rebuild is skipped then.
            if (auto* game = HeroUI::Hub()) game->Item().StrengthenGem(itemID, amount);
            if (UIGemInventoryPopup* box = self.Get()) box->InitScroll();
        },
        false);
}

// ---- strengthen ----

void GemStrengthPopup::Awake() {
    SemiPopupBase::Awake();
    if (Label* title = FindLabel("01_Title/Text", transform())) title->SetLabel(TextKey::Get("JewelRankUp"));
    currentGemSlot = FindChild("Slot_Gem_A", transform());
    afterGemSlot = FindChild("Slot_Gem_B", transform());
    resultGemSlot = FindChild("Slot_Gem_Restore", transform());
    arrow = FindChild("Arrow", transform());
    strengthEffect = FindChild("effect_Strengthen", transform());
    sliderTransform = FindChild("04_2_Slider", transform());
    if (sliderTransform) {
        sliderLabel = FindLabel("Text", sliderTransform.Get());
        slider = AttachComponent<::UIAmountSlider>(sliderTransform.Get());
    }
    typeLabel = FindLabel("GemAbilityTypeText", transform());
    valueLabel = FindLabel("GemAbilityValueText", transform());
    cancelButton = FindButton("01_btn", transform());
    confirmButton = FindButton("02_btn", transform());
    if (confirmButton) confirmLabel = FindLabel("Text", confirmButton->transform());
    Motor::Ref<GemStrengthPopup> self(this);
    // Shared by the close and cancel buttons. Confirm has its own handler because its first press
    // acts and its second closes.
    const auto destroy = [self] {
        if (GemStrengthPopup* popup = self.Get()) Motor::Object::Destroy(popup->gameObject());
    };
    HeroUI::OnClick(CloseButton(), destroy);
    HeroUI::OnClick(cancelButton.Get(), destroy);
    HeroUI::OnClick(confirmButton.Get(), [self] {
        if (GemStrengthPopup* popup = self.Get()) popup->OnClickConfirm();
    });
}

void GemStrengthPopup::Init(std::shared_ptr<Model::Gem> shown, std::function<void(std::int32_t)> action,
                            bool equipped) {
    strengthAction = std::move(action);
    gem = std::move(shown);
    isEquippedGem = equipped;
    // Puts the popup on its entry face before the gem is tested, so even a null gem leaves the
    // effect and the result slot hidden.
    result = false;
    for (auto* node : {currentGemSlot.Get(), afterGemSlot.Get(), arrow.Get()})
        HeroUI::Show(node, true);
    HeroUI::Show(strengthEffect.Get(), false);
    HeroUI::Show(resultGemSlot.Get(), false);
    if (!gem) return;
    SetIcon(currentGemSlot.Get(), gem->ItemID());
    if (currentGemSlot) SetText(currentGemSlot->Find("Text_Num"), "5");
    // Kept as a member because the result face shows this same gem after the change.
    nextGemID = gem->GetNextLevelID();
    SetIcon(afterGemSlot.Get(), nextGemID);
    const auto item = gem->Data();
    const auto next = Model::Item::Get(nextGemID);
    if (item) {
        if (Label* type = typeLabel.Get()) type->SetLabel(AbilityType(*item));
        // Shows the gain and not the new total: a gem worth 80 whose next level is worth 120 reads
        // +40.
        if (Label* value = valueLabel.Get())
            value->SetLabel(Plus((next ? next->ModifierValue() : 0) - item->ModifierValue()));
    }
    if (Label* confirm = confirmLabel.Get()) confirm->SetLabel(TextKey::Get("JewelRankUp"));
    HeroUI::Show(sliderTransform.Get(), !isEquippedGem);
    // One step uses five gems, so 23 held allow 4. Fewer than five still give 1, which keeps the
    // slider's range valid and leaves the refusal to OnClickConfirm. A gem in a hero's slot rises
    // one level at a time.
    maxAmount = isEquippedGem ? 1 : std::max(1, Held(gem->ItemID()) / 5);
    amount = 1;
    if (::UIAmountSlider* amounts = slider.Get()) {
        amounts->SetMin(1);
        amounts->SetMax(maxAmount);
        // The member amount was already set to 1 above, so the start value does not depend on the
        // slider reporting it.
        amounts->SetValue(1.0f, false);
        Motor::Ref<GemStrengthPopup> self(this);
        amounts->SetValueChangedEvent([self](void*, EventArgs<std::int32_t>& e) {
            if (GemStrengthPopup* popup = self.Get()) popup->amount = e.Value();
        });
    }
}

bool GemStrengthPopup::SliderShown() const {
    // Reads the node's own active flag, so it turns false for an equipped gem and once the result
    // is shown.
    return sliderTransform && sliderTransform->gameObject()->activeSelf();
}

std::int32_t GemStrengthPopup::MaxAmount() const {
    return maxAmount;
}

void GemStrengthPopup::SetAmount(std::int32_t value) {
    // maxAmount is at least 1 by its default and by Init, so the bounds given to clamp are never
    // reversed.
    amount = std::clamp(value, 1, maxAmount);
    if (::UIAmountSlider* amounts = slider.Get()) amounts->SetValue(static_cast<float>(amount), false);
}

std::int32_t GemStrengthPopup::Amount() const {
    return isEquippedGem ? 1 : amount;
}

void GemStrengthPopup::OnClickConfirm() {
    // The second press, on the result face, closes the popup; without this test it would
    // strengthen again.
    if (result) {
        Motor::Object::Destroy(gameObject());
        return;
    }
    if (!gem) return;
    const std::int32_t chosen = Amount();
    // The count is read afresh, as Init lets the amount be 1 even when too few gems are held. An
    // amount of 3 needs 15 from the inventory; a gem in a hero's slot needs 4.
    if (Held(gem->ItemID()) < chosen * RequireGemCount()) {
        HeroUI::Toast(Model::ToastTrait::NoItem);
        return;
    }
    if (strengthAction) strengthAction(chosen);
    // Set once the action has returned, so an exception from it leaves the popup on its entry face
    // and the player can press again.
    result = true;
    for (auto* node : {arrow.Get(), currentGemSlot.Get(), afterGemSlot.Get(), sliderTransform.Get()})
        HeroUI::Show(node, false);
    // The result face keeps confirm as its way on, since there is nothing left to cancel.
    HeroUI::Show(cancelButton ? cancelButton->transform() : nullptr, false);
    HeroUI::Show(resultGemSlot.Get(), true);
    SetIcon(resultGemSlot.Get(), nextGemID);
    HeroUI::Show(strengthEffect.Get(), true);
    if (Label* confirm = confirmLabel.Get()) confirm->SetLabel(TextKey::Get("Confirm"));
}

// ---- restore ----

void GemRestorePopup::Awake() {
    SemiPopupBase::Awake();
    if (Label* title = FindLabel("01_Title/Text", transform())) title->SetLabel(TextKey::Get("JewelRestore"));
    list = FindChild("04_Contents/Scroll View/Viewport/Content", transform());
    restoreGemSlot = FindChild("Slot_Gem_Restore", transform());
    effect = FindChild("effect_Restore", transform());
    contents = FindChild("04_Contents", transform());
    typeLabel = FindLabel("GemAbilityTypeText", transform());
    valueLabel = FindLabel("GemAbilityValueText", transform());
    cancelButton = FindButton("01_btn", transform());
    confirmButton = FindButton("02_btn", transform());
    Motor::Ref<GemRestorePopup> self(this);
    const auto destroy = [self] {
        if (GemRestorePopup* popup = self.Get()) Motor::Object::Destroy(popup->gameObject());
    };
    HeroUI::OnClick(CloseButton(), destroy);
    HeroUI::OnClick(cancelButton.Get(), destroy);
    HeroUI::OnClick(confirmButton.Get(), [self] {
        if (GemRestorePopup* popup = self.Get()) popup->OnClickConfirm();
    });
}

void GemRestorePopup::Init(std::int32_t hero, std::int32_t slot, std::shared_ptr<Model::Gem> gem,
                           std::function<void()> refresh) {
    heroID = hero;
    slotIndex = slot;
    updateUIAction = std::move(refresh);
    restored = false;
    HeroUI::Show(restoreGemSlot.Get(), true);
    HeroUI::Show(effect.Get(), false);
    // Dropped before the gem is tested, so a popup given no gem has no cost and its confirm is
    // refused.
    cost.reset();
    if (!gem) return;
    // The price depends on the gem's rank alone. A rank without a row leaves the cost null, which
    // FillCostRows turns into an empty list.
    if (const auto row = Model::GemRestoreCost::Get(gem->Rank())) cost = row->Cost();
    FillCostRows(list.Get(), cost);
    SetIcon(restoreGemSlot.Get(), gem->ItemID());
    if (const auto item = gem->Data()) {
        if (Label* type = typeLabel.Get()) type->SetLabel(AbilityType(*item));
        if (Label* value = valueLabel.Get()) value->SetLabel(Plus(item->ModifierValue()));
    }
}

void GemRestorePopup::OnClickConfirm() {
    // The second press closes the popup, so one popup restores a gem once at most.
    if (restored) {
        Motor::Object::Destroy(gameObject());
        return;
    }
    Model::User* user = HeroUI::User();
    if (user == nullptr) return;
    // A rank without a restore row has no cost to cover: nothing is restored.
    if (!cost) {
        HeroUI::Toast(Model::ToastTrait::NoItem);
        return;
    }
    // Tested against the inventory at the press, not at Init, so resources spent or gained while
    // the popup was open count.
    if (!user->Inventory().Available(*cost)) {
        if (UIManager::Verify()) UIManager::Instance()->ShowNotEnoughResourceToast(*cost);
        return;
    }
    if (auto* heroes = HeroUI::Heroes()) heroes->RestoreGem(heroID, slotIndex);
    restored = true;
    HeroUI::Show(effect.Get(), true);
    HeroUI::Show(contents.Get(), false);
    HeroUI::Show(cancelButton ? cancelButton->transform() : nullptr, false);
    // Called last, when the controller has been asked for the restore and the popup shows its
    // result, so the caller redraws its slot from the state after the change.
    if (updateUIAction) updateUIAction();
}

} // namespace Tarnwick::Skarvo::Client
