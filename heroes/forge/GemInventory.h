#pragma once

// The jewel box (every gem the player holds, rows of four cells, at least seven rows, one row's detail
// unfolded at a time), the strengthen popup (five gems of a level into one of the next; four from the
// inventory for a gem set in a hero's slot) and the restore popup of a damaged gem in a hero's slot. The
// changes go through the item and hero controllers, which check them, change the model at once and send
// without waiting. The popups are made for one use and destroy themselves.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "hud/widgets/GridRowFold.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Cost;
class Gem;
class Item;
} // namespace Tarnwick::Skarvo::Model

class UIAmountSlider;

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class Label;
class GemInventoryListItem;

struct GemInventoryListItemData : GridRowFold {
    static constexpr int ContentSize = 4;
    std::array<std::shared_ptr<const Model::Item>, ContentSize> ItemFactors{};
    std::function<void(std::int32_t)> StrengthAction;
    std::function<void(GemInventoryListItem*)> FoldoutAction;
};

class UIGemInventoryDetail : public UIMonoObject {
public:
    void Awake() override;
    void SetItem(std::shared_ptr<const Model::Item> item, std::int32_t tailIndex);
    void Refresh();
    std::function<void(std::int32_t)> StrengthAction;
    bool StrengthEnabled() const;
    void PressStrength();

private:
    void Draw();
    std::shared_ptr<const Model::Item> cached;
    UICache<CommonIcon> target;
    UICache<Label> nameLabel, descriptionLabel;
    UICache<Button> strengthButton;
    std::vector<UICache<Motor::Transform>> tails;
    bool strengthEnabled = false;
};

class GemInventoryListItem : public UIMonoObject {
public:
    static constexpr float FoldedHeight = 210.0f;
    static constexpr float UnfoldedHeight = 565.0f;

    void Awake() override;
    void OnEnter(std::shared_ptr<GemInventoryListItemData> data);
    void Fold();
    void TapCell(int index);
    const std::shared_ptr<GemInventoryListItemData>& Data() const { return data; }
    UIGemInventoryDetail* Detail() const { return detailUI.Get(); }
    float Height() const;

private:
    void BindFoldState();
    std::shared_ptr<GemInventoryListItemData> data;
    std::vector<UICache<CommonIcon>> itemUI;
    std::vector<UICache<Motor::Transform>> selectMarks;
    UICache<Motor::Transform> detailInstatiator;
    UICache<UIGemInventoryDetail> detailUI;
};

class UIGemInventoryPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/JewelBox";
    static constexpr const char* RowPath = "UI_Prefabs/Inventory/InventoryList_ContentItem";
    static constexpr int MinimumRows = 7;

    void Awake() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    // The rows of the gems held, in the item table's order.
    static std::vector<std::shared_ptr<GemInventoryListItemData>>
    GetData(std::function<void(std::int32_t)> strength, std::function<void(GemInventoryListItem*)> foldout);
    void OnClickGemStrength(std::int32_t itemID);
    const std::vector<Motor::Ref<GemInventoryListItem>>& Rows() const { return rows; }

private:
    void InitScroll();
    void ClearRows();
    UICache<Motor::Transform> content;
    std::vector<Motor::Ref<GemInventoryListItem>> rows;
};

class GemStrengthPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Popup_Gem_Strengthen";

    void Awake() override;
    void Init(std::shared_ptr<Model::Gem> gem, std::function<void(std::int32_t)> strengthAction,
              bool isEquippedGem);
    std::int32_t RequireGemCount() const { return isEquippedGem ? 4 : 5; }
    void OnClickConfirm();
    bool SliderShown() const;
    std::int32_t MaxAmount() const;
    void SetAmount(std::int32_t amount);
    std::int32_t Amount() const;
    bool ShowsResult() const { return result; }
    std::int32_t NextGemID() const { return nextGemID; }

private:
    std::function<void(std::int32_t)> strengthAction;
    std::shared_ptr<Model::Gem> gem;
    std::int32_t nextGemID = 0;
    bool isEquippedGem = false;
    bool result = false;
    std::int32_t maxAmount = 1;
    std::int32_t amount = 1;
    UICache<Motor::Transform> currentGemSlot, afterGemSlot, resultGemSlot, arrow, strengthEffect,
        sliderTransform;
    UICache<::UIAmountSlider> slider;
    UICache<Label> sliderLabel, confirmLabel, typeLabel, valueLabel;
    UICache<Button> cancelButton, confirmButton;
};

class GemRestorePopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Popup_Gem_Restore";
    static constexpr const char* RowPath = "UI_Prefabs/Academy/Academy_SkillContent_Group";

    void Awake() override;
    void Init(std::int32_t heroID, std::int32_t slotIndex, std::shared_ptr<Model::Gem> gem,
              std::function<void()> updateUIAction);
    void OnClickConfirm();
    bool Restored() const { return restored; }
    const std::shared_ptr<const Model::Cost>& RestoreCost() const { return cost; }

private:
    std::int32_t heroID = 0;
    std::int32_t slotIndex = 0;
    std::function<void()> updateUIAction;
    std::shared_ptr<const Model::Cost> cost;
    bool restored = false;
    UICache<Motor::Transform> list, restoreGemSlot, effect, contents;
    UICache<Label> typeLabel, valueLabel;
    UICache<Button> cancelButton, confirmButton;
};

// Fills a list node with one row per requirement of the cost (icon, name, held against required).
void FillCostRows(Motor::Transform* list, const std::shared_ptr<const Model::Cost>& cost);

} // namespace Tarnwick::Skarvo::Client
