/*
 * Shows the user's equipment and materials as rows of cells, filtered by a slot tab and, in
 * UIEquipmentInventory, by a category tab. Bind gathers the matching items, cuts them into
 * fixed-size row data and fills one of two scroll lists; the row views then draw that data in
 * OnEnter. Fold state and the tapped index live in the row data, and the views copy them to the
 * screen through BindFoldState. A tap that unfolds a row reports back through FoldoutAction, which
 * folds the other active rows and lays the list out again. Initialize must have set up the toggles
 * and lists before a category or slot is chosen.
 */
#include "heroes/forge/UIForgeInventory.h"

#include <algorithm>
#include <string>

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "core/StandardExceptions.h"
#include "core/Subscription.h"
#include "data/EquipmentRecipe.h"
#include "data/Item.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"

namespace Tarnwick::Skarvo::Client {

using Forge::Show;

namespace {

// The row's rectangle and its preferred layout height take the height (the width kept).
void SetRowHeight(UIMonoObject& row, float height) {
    if (Motor::RectTransform* rect = row.RectTransform()) {
        Motor::Vector2 size = rect->sizeDelta();
        size.y = height;
        rect->SetSizeDelta(size);
    }
    auto* element = row.gameObject()->GetOrAddComponent<Motor::LayoutElement>();
    element->preferredHeight = height;
}

// Finds a cell by address and returns its position, or -1 when the row does not hold it. The
// position doubles as the index into the row data and as the tail index of the detail view.
template <class T> int IndexOf(const std::vector<T*>& cells, const void* cell) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == cell) return static_cast<int>(i);
    return -1;
}

} // namespace

// ---- the equipment row ----

ForgeInventoryItemData::ForgeInventoryItemData(std::vector<EquipItem> cells) {
    // A list of another length is dropped and the row keeps its default cells, which is why
    // EquipmentRows pads the last row with empty ones.
    if (static_cast<int>(cells.size()) == ContentSize) Equipments = std::move(cells);
}

void ForgeInventoryItem::Awake() {
    UIMonoObject::Awake();
    equipItems.clear();
    if (Motor::Transform* group = FindChild("ItemGroup"))
        for (int i = 1; i <= group->childCount(); ++i) {
            Motor::Transform* slot = FindChild("Item" + std::to_string(i), group);
            // Slots are looked up by name, Item1, Item2 and so on, and the first gap ends the
            // search. The child count is just the upper bound, so other children in the group do
            // no harm.
            if (slot == nullptr) break;
            UIEquipItem* cell = Forge::OnPlaceholder<UIEquipItem>(slot);
            if (cell == nullptr) continue;
            cell->EnableTooltip(false);
            equipItems.push_back(cell);
        }
    detailView = Forge::OnPlaceholder<UIItemDetail>(FindChild("Link_DropDown_Detail"));
}

// Binds the view to a row's data. Cells past the end of the data get an empty item, so nothing
// from a previously shown row stays in them. A null entry returns early and leaves the cells as
// they were.
void ForgeInventoryItem::OnEnter(const std::shared_ptr<ForgeInventoryItemData>& entry) {
    data = entry;
    if (!data) return;
    for (std::size_t i = 0; i < equipItems.size(); ++i) {
        UIEquipItem* cell = equipItems[i];
        cell->Setup(i < data->Equipments.size() ? data->Equipments[i] : EquipItem{});
        // Set after Setup, so taps reach this row and not the empty callback that EquipmentRows
        // put into the item.
        cell->SetInvokeElement([this](UIEquipItem* tapped) { OnTapCell(tapped); });
    }
    BindFoldState();
}

// Handles a tap in three steps: TapSlot updates the row data, BindFoldState shows the result, and
// an unfolded row then fills its detail and tells the list. The data must change first because the
// later steps read Foldout and TailIndex from it. Taps on empty cells are ignored.
void ForgeInventoryItem::OnTapCell(UIEquipItem* cell) {
    if (!data || cell == nullptr || !cell->ItemData().EquipmentItem) return;
    const int idx = IndexOf(equipItems, cell);
    if (idx < 0) return;
    data->TapSlot(idx);
    BindFoldState();
    if (data->Foldout()) {
        // The index is in range: a cell with an item got it in OnEnter from Equipments at this
        // same position.
        BindDetail(data->Equipments[static_cast<std::size_t>(idx)]);
        if (data->FoldoutAction) data->FoldoutAction(this);
    }
}

// Makes the view match the data: detail visibility, row height and the selected cell. It is called
// on enter, on tap and on fold, and a row without data counts as folded.
void ForgeInventoryItem::BindFoldState() {
    const bool unfolded = data && data->Foldout();
    if (UIItemDetail* detail = detailView.Get()) Show(detail->gameObject(), unfolded);
    SetRowHeight(*this, unfolded ? UnfoldedHeight : FoldedHeight);
    if (UIItemDetail* detail = detailView.Get()) detail->Refresh();
    RefreshSelected();
}

void ForgeInventoryItem::RefreshSelected() {
    // The value -1 matches no cell, so a row without data ends with all its cells deselected.
    const int tail = data ? data->TailIndex : -1;
    for (std::size_t i = 0; i < equipItems.size(); ++i) {
        if (static_cast<int>(i) == tail)
            equipItems[i]->OnSelected();
        else
            equipItems[i]->OnDeSelected();
    }
}

// Fills the detail in one of two modes. With a SelectAction the detail gets that single action,
// and the equip, reinforce and world callbacks are not passed. Otherwise it gets four callbacks,
// the first two both leading to RefreshAction, and its buttons are updated once these are in
// place.
void ForgeInventoryItem::BindDetail(const EquipItem& item) {
    UIItemDetail* detail = detailView.Get();
    if (detail == nullptr || !data) return;
    if (data->SelectAction) {
        detail->SetInvokeAction(data->SelectAction);
        detail->ShowItemAbility(item.EquipmentItem, data->TailIndex);
        return;
    }
    detail->ShowItemAbility(item.EquipmentItem, data->TailIndex);
    detail->SetInvokeAction([this] { OnChangedEquipped(); }, [this] { OnChangedEquipped(); },
                            [this](std::int32_t id) { OnReinfoceItem(id); },
                            [this](std::int32_t id) { OnMoveWorld(id); });
    detail->UpdateButtons();
}

void ForgeInventoryItem::OnChangedEquipped() {
    if (data && data->RefreshAction) data->RefreshAction();
}

void ForgeInventoryItem::OnReinfoceItem(std::int32_t id) {
    if (data && data->RequestReinforceAction) data->RequestReinforceAction(id);
}

void ForgeInventoryItem::OnMoveWorld(std::int32_t) {
    LogAssist::Info("OnMoveWorld");
}

// Clears the flag in the data as well as the view; changing the view alone would let the next
// BindFoldState unfold the row again.
void ForgeInventoryItem::Fold() {
    if (data) data->SetFoldout(false);
    BindFoldState();
}

bool ForgeInventoryItem::DetailShown() const {
    return detailView.Get() != nullptr && detailView.Get()->gameObject()->activeSelf();
}

// ---- the material row ----

UIForgeInventoryMaterialItemData::UIForgeInventoryMaterialItemData(std::vector<MaterialItem> cells) {
    if (static_cast<int>(cells.size()) == ContentSize) Materials = std::move(cells);
}

void UIMaterialDetail::Awake() {
    UIMonoObject::Awake();
    tails.clear();
    if (Motor::Transform* group = FindChild("Tail_Group"))
        for (int i = 0; i < group->childCount(); ++i)
            tails.push_back(group->GetChild(i));
    // Title, Description and the material cell are all looked up under Content.
    Motor::Transform* content = FindChild("Content");
    if (UIEquipmentMaterial* cell =
            Forge::OnPlaceholder<UIEquipmentMaterial>(FindChild("Content_Material", content))) {
        cell->EnableTooltip(false);
        materialItem = cell;
    }
    materialName = FindLabel("Title", content);
    materialDesc = FindLabel("Description", content);
    // Starts with no tail showing, whatever the prefab had active.
    Release();
}

// Tails are numbered by child order, and the index is that of the tapped cell, so the group's
// children must stand in the same order as the row's cells. An index outside the list, such as the
// -1 BindDetail passes without data, gives null.
Motor::Transform* UIMaterialDetail::Tail(int i) const {
    return i >= 0 && i < static_cast<int>(tails.size()) ? tails[static_cast<std::size_t>(i)] : nullptr;
}

void UIMaterialDetail::Release() {
    for (Motor::Transform* tail : tails)
        Show(tail, false);
}

void UIMaterialDetail::ShowMaterialInfo(const MaterialItem& material, int tail) {
    // Hides the tail of the previous tap first, so that at most one tail points at a cell.
    Release();
    Show(Tail(tail), true);
    if (UIEquipmentMaterial* cell = materialItem.Get()) cell->SetIMaterialtem(material);
    // Without an item the name and description keep their earlier text; the cell above has already
    // been updated.
    if (!material.item) return;
    if (Label* name = materialName.Get()) name->SetLabel(material.item->Name());
    if (Label* desc = materialDesc.Get()) desc->SetLabel(material.item->Desc());
}

// Collects the cells the same way as the equipment row: by name from Item1 on, stopping at the
// first missing slot. A slot that yields no cell is skipped, so later cells move down one index.
void UIForgeInventoryMaterialItem::Awake() {
    UIMonoObject::Awake();
    materials.clear();
    if (Motor::Transform* group = FindChild("ItemGroup"))
        for (int i = 1; i <= group->childCount(); ++i) {
            Motor::Transform* slot = FindChild("Item" + std::to_string(i), group);
            if (slot == nullptr) break;
            UIEquipmentMaterial* cell = Forge::OnPlaceholder<UIEquipmentMaterial>(slot);
            if (cell == nullptr) continue;
            cell->EnableTooltip(false);
            materials.push_back(cell);
        }
    detailView = Forge::OnPlaceholder<UIMaterialDetail>(FindChild("Link_DropDown_Detail"));
}

void UIForgeInventoryMaterialItem::OnEnter(const std::shared_ptr<UIForgeInventoryMaterialItemData>& entry) {
    data = entry;
    if (!data) return;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // Overwrites each cell, with an empty item where the data has none, because a view may
        // have shown another row before.
        materials[i]->Setup(i < data->Materials.size() ? data->Materials[i] : MaterialItem{});
        materials[i]->SetInvokeElement([this](UIEquipmentMaterial* tapped) { OnTapCell(tapped); });
    }
    BindFoldState();
}

// Follows the same order as the equipment row: TapSlot, then the fold state, then the detail and
// FoldoutAction if the row is now open. An empty cell has no item and is ignored, which also keeps
// the index below valid for Materials.
void UIForgeInventoryMaterialItem::OnTapCell(UIEquipmentMaterial* cell) {
    if (!data || cell == nullptr || !cell->ItemData().item) return;
    const int t = IndexOf(materials, cell);
    if (t < 0) return;
    data->TapSlot(t);
    BindFoldState();
    if (data->Foldout()) {
        BindDetail(data->Materials[static_cast<std::size_t>(t)]);
        if (data->FoldoutAction) data->FoldoutAction(this);
    }
}

void UIForgeInventoryMaterialItem::BindFoldState() {
    const bool unfolded = data && data->Foldout();
    if (UIMaterialDetail* detail = detailView.Get()) Show(detail->gameObject(), unfolded);
    SetRowHeight(*this, unfolded ? UnfoldedHeight : FoldedHeight);
    RefreshSelected();
}

void UIForgeInventoryMaterialItem::RefreshSelected() {
    const int tail = data ? data->TailIndex : -1;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (static_cast<int>(i) == tail)
            materials[i]->OnSelected();
        else
            materials[i]->OnDeSelected();
    }
}

void UIForgeInventoryMaterialItem::BindDetail(const MaterialItem& material) {
    // The tail index comes from the data, so TapSlot must have run before this for the tail to
    // point at the tapped cell.
    if (UIMaterialDetail* detail = detailView.Get())
        detail->ShowMaterialInfo(material, data ? data->TailIndex : -1);
}

void UIForgeInventoryMaterialItem::Fold() {
    if (data) data->SetFoldout(false);
    BindFoldState();
}

bool UIForgeInventoryMaterialItem::DetailShown() const {
    return detailView.Get() != nullptr && detailView.Get()->gameObject()->activeSelf();
}

// ---- UIForgeInventory ----

int UIForgeInventory::RowCount(std::size_t items) {
    const int rows = static_cast<int>((items + ForgeInventoryItemData::ContentSize - 1) /
                                      ForgeInventoryItemData::ContentSize);
    return std::max(MinimumRows, rows);
}

std::vector<std::shared_ptr<ForgeInventoryItemData>>
UIForgeInventory::EquipmentRows(std::vector<std::shared_ptr<const Model::EquipmentItem>> items) {
    // Sorting by ID makes the order independent of how the caller's container iterates. The
    // comparison dereferences both pointers, so the list must not hold nulls.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    std::vector<std::shared_ptr<ForgeInventoryItemData>> rows;
    const int count = RowCount(items.size());
    for (int r = 0; r < count; ++r) {
        std::vector<EquipItem> cells;
        for (int j = 0; j < ForgeInventoryItemData::ContentSize; ++j) {
            // Row and column turn into one position in the sorted list; positions past its end
            // become empty cells, so each row has exactly ContentSize cells as its constructor
            // requires.
            const std::size_t at = static_cast<std::size_t>(r * ForgeInventoryItemData::ContentSize + j);
            cells.push_back(at < items.size() ? EquipItem(items[at], [](UIEquipItem*) {}) : EquipItem{});
        }
        auto row = std::make_shared<ForgeInventoryItemData>(std::move(cells));
        rows.push_back(std::move(row));
    }
    return rows;
}

void UIForgeInventory::Awake() {
    FullPopupBase::Awake();
    Initialize();
}

void UIForgeInventory::Initialize() {
    equipmentSlotToggles.clear();
    if (Motor::Transform* tabs = FindChild("Group_Tab/Group_Btn"))
        for (int i = 0; i < tabs->childCount(); ++i) {
            Toggle* toggle = FindToggle("Btn_" + std::to_string(i + 1), tabs);
            // Tab i stands for EquipmentSlotOrder[i]. The loop ends at the first missing button or
            // when the slots run out, which keeps the index in the handler below valid.
            if (toggle == nullptr || i >= static_cast<int>(EquipmentSlotOrder.size())) break;
            equipmentSlotToggles.push_back(toggle);
            // One tab on at a time.
            toggle->SetToggleGroup(tabs->gameObject()->GetOrAddComponent<Motor::ToggleGroup>());
            Subscribe(toggle->OnValueChanged, [this, i](void*, EventArgs<bool>& e) {
                // Moving to another tab changes two toggles, one off and one on. Reacting to the
                // one turned on binds the list once per switch.
                if (e.Value()) SetEquipmentSlot(EquipmentSlotOrder[static_cast<std::size_t>(i)]);
            });
        }
    Motor::Transform* list = FindChild("Equip_Scroll View");
    equipScroll.Setup(list, ForgeInventoryItem::AssetPath);
    // Stays null when the list is missing or is not a RectTransform; the height code checks for
    // that.
    equipScrollRectTransform = dynamic_cast<Motor::RectTransform*>(list);
}

void UIForgeInventory::SetEquipmentSlot(Model::EquipmentSlot slot) {
    selectedEquipmentSlot = slot;
    Bind();
}

// Keeps one row open among the active ones. The layout comes last because folding changes row
// heights, and the rows below have to move to match.
void UIForgeInventory::OnChangedEquipScrollFoldState(ForgeInventoryItem* row) {
    for (ForgeInventoryItem* other : equipScroll.ActiveRows())
        if (other != row) other->Fold();
    equipScroll.Layout();
}

// ---- UIEquipmentInventory ----

void UIEquipmentInventory::Initialize() {
    UIForgeInventory::Initialize();
    Motor::Transform* group = FindChild("Group_Btn/Group_Equipment");
    // The array index is cast to UICategories in the handler below, so the order here must follow
    // that enum: equipment first, then material.
    categoryToggles[0] = group != nullptr ? FindToggle("Equipment", group) : nullptr;
    categoryToggles[1] = group != nullptr ? FindToggle("Material", group) : nullptr;
    for (int i = 0; i < 2; ++i)
        if (Toggle* toggle = categoryToggles[static_cast<std::size_t>(i)]) {
            toggle->SetToggleGroup(group->gameObject()->GetOrAddComponent<Motor::ToggleGroup>());
            Subscribe(toggle->OnValueChanged, [this, i](void*, EventArgs<bool>& e) {
                // Passes reset as false, so turning on the tab of the category already selected
                // does nothing.
                if (e.Value()) SetCategory(static_cast<UICategories>(i), false);
            });
        }
    materialScroll.Setup(FindChild("Material_Scroll View"), UIForgeInventoryMaterialItem::AssetPath);
}

float UIEquipmentInventory::EquipListHeightOffset() const {
    return equipScrollRectTransform != nullptr ? equipScrollRectTransform->sizeDelta().y : 0.0f;
}

namespace {
void SetHeightOffset(Motor::RectTransform* rect, float offset) {
    if (rect == nullptr) return;
    Motor::Vector2 size = rect->sizeDelta();
    size.y = offset;
    rect->SetSizeDelta(size);
}
} // namespace

void UIEquipmentInventory::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    SetHeightOffset(equipScrollRectTransform, PlainHeightOffset);
    Toggle* equipment = categoryToggles[0];
    // A toggle that is already on would raise no change, so SetCategory is called directly.
    // Passing reset as true takes it past the check for an unchanged category, and the first slot
    // is bound afresh.
    if (equipment == nullptr || equipment->IsOn())
        SetCategory(UICategories::Equipment, true);
    else
        equipment->SetIsOn(true);
}

void UIEquipmentInventory::OpenEquipmentPopupMenu(Model::EquipmentSlot slot) {
    // Checked before anything opens, so an invalid slot throws with the popup and the current
    // selection untouched.
    if (std::find(EquipmentSlotOrder.begin(), EquipmentSlotOrder.end(), slot) == EquipmentSlotOrder.end())
        throw ArgumentException("UI Exception.InvalidArguments");
    FullPopupBase::OpenPopupMenu();
    SetHeightOffset(equipScrollRectTransform, SlotHeightOffset);
    // Sets category and slot directly instead of going through the toggles, so the requested slot
    // is bound once and no tab handler replaces it with another.
    selectedCategory = UICategories::Equipment;
    selectedEquipmentSlot = slot;
    Bind();
}

// Switches the category and goes back to the first slot. The category is stored before the slot
// changes, because Bind reads it to decide which list to fill.
void UIEquipmentInventory::SetCategory(UICategories category, bool reset) {
    if (!reset && category == selectedCategory) return;
    selectedCategory = category;
    Toggle* first = equipmentSlotToggles.empty() ? nullptr : equipmentSlotToggles[0];
    // Turning the first tab on reaches Bind through its change handler and SetEquipmentSlot. If it
    // is already on, or there are no tabs, no handler would run, so the branch below sets the slot
    // and binds itself.
    if (first != nullptr && !first->IsOn()) {
        first->SetIsOn(true);
    } else {
        selectedEquipmentSlot = EquipmentSlotOrder[0];
        Bind();
    }
}

Model::ItemTrait UIEquipmentInventory::SelectedItemTrait() const {
    const Model::ItemTrait trait = EquipmentSlotExtensions::ToItemTrait(selectedEquipmentSlot);
    // A slot without a trait of its own falls back to weapon materials, so the filter in
    // GetMaterialData does not look for Invalid.
    return trait == Model::ItemTrait::Invalid ? Model::ItemTrait::MaterialWeapon : trait;
}

// Shows the list of the selected category, hides the other, and fills just the visible one from
// the user's current data. The hidden list keeps its old rows until its category is bound again.
void UIEquipmentInventory::Bind() {
    LogAssist::Info("[" + std::string(selectedCategory == UICategories::Material ? "Material" : "Equipment") +
                    "]." + Model::ToString(selectedEquipmentSlot));
    const bool materials = selectedCategory == UICategories::Material;
    Show(equipScroll.Root(), !materials);
    Show(materialScroll.Root(), materials);
    if (materials) {
        materialScroll.Fill(GetMaterialData());
    } else {
        equipScroll.Fill(GetEquipmentData());
    }
}

std::vector<std::shared_ptr<ForgeInventoryItemData>> UIEquipmentInventory::GetEquipmentData() {
    std::vector<std::shared_ptr<const Model::EquipmentItem>> items;
    if (Model::User* user = Forge::CurrentUser())
        for (const auto& [id, item] : user->Equipment().Equipments()) {
            auto recipe = item ? Model::EquipmentRecipe::Get(item->Recipe()) : nullptr;
            // A null item or an unknown recipe leaves recipe null and is skipped here, which also
            // gives EquipmentRows the null-free list its sort needs.
            if (recipe && recipe->Slot() == selectedEquipmentSlot) items.push_back(item);
        }
    auto rows = EquipmentRows(std::move(items));
    for (const auto& row : rows) {
        // The callbacks are attached after the rows are built, so they are on the padded blank
        // rows too.
        row->FoldoutAction = [this](ForgeInventoryItem* view) { OnChangedEquipScrollFoldState(view); };
        row->RefreshAction = [this] { OnRefreshScroll(); };
        row->RequestReinforceAction = [this](std::int32_t id) { OnRequestReinforce(id); };
    }
    return rows;
}

std::vector<std::shared_ptr<UIForgeInventoryMaterialItemData>> UIEquipmentInventory::GetMaterialData() {
    std::vector<MaterialItem> items;
    if (Model::User* user = Forge::CurrentUser()) {
        // IDs are copied out and sorted first, so materials appear in ascending ID order whatever
        // order Items() iterates in.
        std::vector<std::int32_t> ids;
        for (const auto& [id, count] : user->Inventory().Items())
            ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        for (std::int32_t id : ids) {
            auto item = Model::Item::Get(id);
            if (!item || item->Trait() != SelectedItemTrait()) continue;
            const std::int32_t count = user->Inventory().GetItemCount(id);
            // An entry whose count has dropped to zero gets no cell.
            if (count > 0)
                items.emplace_back(
                    item, false, [](UIEquipmentMaterial*) {}, count, 0);
        }
    }
    std::vector<std::shared_ptr<UIForgeInventoryMaterialItemData>> rows;
    // RowCount divides by the equipment row's ContentSize while the loop below fills by the
    // material row's. The two must stay equal: a smaller material row would leave items out, and a
    // larger one would add blank rows.
    const int count = RowCount(items.size());
    for (int r = 0; r < count; ++r) {
        std::vector<MaterialItem> cells;
        for (int j = 0; j < UIForgeInventoryMaterialItemData::ContentSize; ++j) {
            const std::size_t at =
                static_cast<std::size_t>(r * UIForgeInventoryMaterialItemData::ContentSize + j);
            cells.push_back(at < items.size() ? items[at]
                                              : MaterialItem(
                                                    nullptr, false, [](UIEquipmentMaterial*) {}, 0, 0));
        }
        auto row = std::make_shared<UIForgeInventoryMaterialItemData>(std::move(cells));
        row->FoldoutAction = [this](UIForgeInventoryMaterialItem* view) {
            OnChangedMaterialScrollFoldState(view);
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

void UIEquipmentInventory::OnRefreshScroll() {
    // Redraws without going through Bind, so the row data, including which row is unfolded, is not
    // rebuilt from the user.
    equipScroll.Redraw();
}

void UIEquipmentInventory::OnRequestReinforce(std::int32_t id) {
    if (ReqiestReinforceUI) ReqiestReinforceUI(id);
}

// The material list's counterpart of the equipment handler: the other active rows fold first, then
// the layout uses the new heights.
void UIEquipmentInventory::OnChangedMaterialScrollFoldState(UIForgeInventoryMaterialItem* row) {
    for (UIForgeInventoryMaterialItem* other : materialScroll.ActiveRows())
        if (other != row) other->Fold();
    materialScroll.Layout();
}

} // namespace Tarnwick::Skarvo::Client
