#pragma once

// The forge's inventories:
// - ForgeInventoryItemData / ForgeInventoryItem: the folding row of four equipment cells with the item
//   detail panel under it; the fold state (unfolded, the cell pointed at) lives in the row's data;
// - UIForgeInventoryMaterialItemData / UIForgeInventoryMaterialItem / UIMaterialDetail: the same for forge
//   materials, with the material's name and description as detail;
// - ForgeRowList: the rows of a list, one view per data entry under the list's content, laid out after
//   each fill;
// - UIForgeInventory: six slot tabs over an equipment list (the base of this inventory and the reinforce
//   picker);
// - UIEquipmentInventory: the forge's inventory screen, equipment or materials of one slot in rows of four
//   (at least seven rows), one row unfolded at a time.
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "data/EquipmentSlot.h"
#include "data/ItemTrait.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "heroes/forge/UIForgeWidgets.h"
#include "hud/widgets/GridRowFold.h"
#include "ui/popups/FullPopupBase.h"

namespace Motor {
class RectTransform;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class Toggle;
class ForgeInventoryItem;
class UIForgeInventoryMaterialItem;

struct ForgeInventoryItemData : GridRowFold {
    static constexpr int ContentSize = 4;

    // Takes the cells only when there are exactly ContentSize of them.
    explicit ForgeInventoryItemData(std::vector<EquipItem> cells);

    std::function<void()> RefreshAction;
    std::function<void(ForgeInventoryItem*)> FoldoutAction;
    std::function<void(std::int32_t)> RequestReinforceAction;
    std::function<void(std::int32_t)> SelectAction;
    std::vector<EquipItem> Equipments;
};

class ForgeInventoryItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Forge/Forge_Inven_Item";
    static constexpr float FoldedHeight = 242.0f;
    static constexpr float UnfoldedHeight = 909.0f;

    ForgeInventoryItem() = default;
    ForgeInventoryItem(const ForgeInventoryItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void OnEnter(const std::shared_ptr<ForgeInventoryItemData>& data);
    void Fold();
    void BindFoldState();
    void RefreshSelected();
    void BindDetail(const EquipItem& item);
    void OnChangedEquipped();
    void OnReinfoceItem(std::int32_t id);
    void OnMoveWorld(std::int32_t id);

    const std::shared_ptr<ForgeInventoryItemData>& Data() const { return data; }
    const std::vector<UIEquipItem*>& Cells() const { return equipItems; }
    UIItemDetail* Detail() const { return detailView.Get(); }
    bool DetailShown() const;

private:
    void OnTapCell(UIEquipItem* cell);

    std::shared_ptr<ForgeInventoryItemData> data;
    std::vector<UIEquipItem*> equipItems;
    UICache<UIItemDetail> detailView;
};

struct UIForgeInventoryMaterialItemData : GridRowFold {
    static constexpr int ContentSize = 4;
    explicit UIForgeInventoryMaterialItemData(std::vector<MaterialItem> cells);

    std::vector<MaterialItem> Materials;
    std::function<void(UIForgeInventoryMaterialItem*)> FoldoutAction;
};

class UIMaterialDetail : public UIMonoObject {
public:
    UIMaterialDetail() = default;
    UIMaterialDetail(const UIMaterialDetail& other) : UIMonoObject(other) {}

    void Awake() override;
    void ShowMaterialInfo(const MaterialItem& material, int tail);
    void Release();

    Label* MaterialName() const { return materialName.Get(); }
    Motor::Transform* Tail(int i) const;
    // The actions of the panel's material cell and of its link to the map; kept for the panel's link,
    // which nothing shows yet.
    void SetInvokeMaterial(std::function<void(const MaterialItem&)> materialDetail,
                           std::function<void(int32_t itemID)> onMoveWorld) {
        MaterialDetail = std::move(materialDetail);
        OnMoveWorld = std::move(onMoveWorld);
    }
    std::function<void(const MaterialItem&)> MaterialDetail;
    std::function<void(int32_t itemID)> OnMoveWorld;

private:
    std::vector<Motor::Transform*> tails;
    UICache<UIEquipmentMaterial> materialItem;
    UICache<Label> materialName;
    UICache<Label> materialDesc;
};

class UIForgeInventoryMaterialItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Forge/Forge_Inven_MaterialItem";
    static constexpr float FoldedHeight = 242.0f;
    static constexpr float UnfoldedHeight = 586.0f;

    UIForgeInventoryMaterialItem() = default;
    UIForgeInventoryMaterialItem(const UIForgeInventoryMaterialItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void OnEnter(const std::shared_ptr<UIForgeInventoryMaterialItemData>& data);
    void Fold();
    void BindFoldState();
    void RefreshSelected();
    void BindDetail(const MaterialItem& material);

    const std::shared_ptr<UIForgeInventoryMaterialItemData>& Data() const { return data; }
    const std::vector<UIEquipmentMaterial*>& Cells() const { return materials; }
    UIMaterialDetail* Detail() const { return detailView.Get(); }
    bool DetailShown() const;

private:
    void OnTapCell(UIEquipmentMaterial* cell);

    std::shared_ptr<UIForgeInventoryMaterialItemData> data;
    std::vector<UIEquipmentMaterial*> materials;
    UICache<UIMaterialDetail> detailView;
};

// The rows of one list: a view per data entry under the list's content (views kept and reused between
// fills, the spare ones hidden), laid out after every fill.
template <class TRow, class TData> class ForgeRowList {
public:
    void Setup(Motor::Transform* listRoot, const char* templatePath);
    void Fill(std::vector<std::shared_ptr<TData>> rows);
    void Clear() { Fill({}); }
    // Redraws the shown rows with their data as it is now.
    void Redraw();
    void Layout();
    const std::vector<std::shared_ptr<TData>>& ListData() const { return data; }
    // The row views showing data, in list order.
    std::vector<TRow*> ActiveRows() const;
    Motor::Transform* Root() const { return root; }

private:
    Motor::Transform* root = nullptr;
    Motor::Transform* content = nullptr;
    const char* path = "";
    std::vector<std::shared_ptr<TData>> data;
    std::vector<TRow*> views;
};

class UIForgeInventory : public FullPopupBase {
public:
    static constexpr std::array<Model::EquipmentSlot, 6> EquipmentSlotOrder = {
        Model::EquipmentSlot::Weapon,   Model::EquipmentSlot::Helmet, Model::EquipmentSlot::Armor,
        Model::EquipmentSlot::Gauntlet, Model::EquipmentSlot::Cape,   Model::EquipmentSlot::Tome,
    };
    // Rows of a forge list: at least this many.
    static constexpr int MinimumRows = 7;

    UIForgeInventory() = default;
    UIForgeInventory(const UIForgeInventory& other) : FullPopupBase(other) {}

    void Awake() override;
    virtual void Initialize();
    virtual void Bind() = 0;

    void SetEquipmentSlot(Model::EquipmentSlot slot);
    void OnChangedEquipScrollFoldState(ForgeInventoryItem* row);

    Model::EquipmentSlot SelectedEquipmentSlot() const { return selectedEquipmentSlot; }
    ForgeRowList<ForgeInventoryItem, ForgeInventoryItemData>& EquipScroll() { return equipScroll; }
    const std::vector<Toggle*>& SlotToggles() const { return equipmentSlotToggles; }

    // Rows of four cells, at least MinimumRows, the last filled with empty cells.
    static int RowCount(std::size_t items);

protected:
    // The equipment by id in RowCount rows of cells; the caller says what the rows' presses do.
    static std::vector<std::shared_ptr<ForgeInventoryItemData>>
    EquipmentRows(std::vector<std::shared_ptr<const Model::EquipmentItem>> items);

    std::vector<Toggle*> equipmentSlotToggles;
    ForgeRowList<ForgeInventoryItem, ForgeInventoryItemData> equipScroll;
    Motor::RectTransform* equipScrollRectTransform = nullptr;
    Model::EquipmentSlot selectedEquipmentSlot = Model::EquipmentSlot::Weapon;
};

class UIEquipmentInventory : public UIForgeInventory {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Forge/Forge_Inventory";
    static constexpr float PlainHeightOffset = -400.0f;
    static constexpr float SlotHeightOffset = -150.0f;
    enum class UICategories : std::int32_t { Equipment = 0, Material = 1 };

    UIEquipmentInventory() = default;
    UIEquipmentInventory(const UIEquipmentInventory& other) : UIForgeInventory(other) {}

    void OpenPopupMenu() override;
    // A slot outside the six raises the client error "UI Exception.InvalidArguments" and opens nothing.
    void OpenEquipmentPopupMenu(Model::EquipmentSlot slot);
    void Initialize() override;
    void Bind() override;
    void Refresh() { Bind(); }
    void SetCategory(UICategories category, bool reset);
    void OnRefreshScroll();
    void OnRequestReinforce(std::int32_t id);
    void OnChangedMaterialScrollFoldState(UIForgeInventoryMaterialItem* row);

    std::function<void(std::int32_t)> ReqiestReinforceUI;

    UICategories SelectedCategory() const { return selectedCategory; }
    Model::ItemTrait SelectedItemTrait() const;
    ForgeRowList<UIForgeInventoryMaterialItem, UIForgeInventoryMaterialItemData>& MaterialScroll() {
        return materialScroll;
    }
    const std::array<Toggle*, 2>& CategoryToggles() const { return categoryToggles; }
    float EquipListHeightOffset() const;

private:
    std::vector<std::shared_ptr<ForgeInventoryItemData>> GetEquipmentData();
    std::vector<std::shared_ptr<UIForgeInventoryMaterialItemData>> GetMaterialData();

    std::array<Toggle*, 2> categoryToggles{};
    ForgeRowList<UIForgeInventoryMaterialItem, UIForgeInventoryMaterialItemData> materialScroll;
    UICategories selectedCategory = UICategories::Equipment;
};

// ---- ForgeRowList ----

template <class TRow, class TData>
void ForgeRowList<TRow, TData>::Setup(Motor::Transform* listRoot, const char* templatePath) {
    root = listRoot;
    path = templatePath;
    content = nullptr;
    if (root != nullptr) {
        content = root->Find("Viewport/Content");
        if (content == nullptr) content = root->Find("Content");
        if (content == nullptr) content = root;
    }
}

template <class TRow, class TData>
void ForgeRowList<TRow, TData>::Fill(std::vector<std::shared_ptr<TData>> rows) {
    data = std::move(rows);
    while (views.size() < data.size() && content != nullptr) {
        Motor::Transform* made = AssetAssist::Instantiate(path, content);
        if (made == nullptr) break;
        views.push_back(made->gameObject()->GetOrAddComponent<TRow>());
    }
    Redraw();
}

template <class TRow, class TData> inline void ForgeRowList<TRow, TData>::Redraw() {
    for (std::size_t i = 0; i < views.size(); ++i) {
        const bool used = i < data.size();
        Forge::Show(views[i]->gameObject(), used);
        if (used) views[i]->OnEnter(data[i]);
    }
    Layout();
}

template <class TRow, class TData> inline void ForgeRowList<TRow, TData>::Layout() {
    if (content == nullptr) return;
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

template <class TRow, class TData> inline std::vector<TRow*> ForgeRowList<TRow, TData>::ActiveRows() const {
    std::vector<TRow*> rows;
    for (std::size_t i = 0; i < views.size() && i < data.size(); ++i)
        rows.push_back(views[i]);
    return rows;
}

} // namespace Tarnwick::Skarvo::Client
