#pragma once

// The inventory popup: the items the player holds, grouped by kind in four tabs, as a grid of four slots per
// row with a detail panel that drops down under the selected row, and the shop category that lists the items
// sold for gold, one per row. New-item badges come from the item controller's read marks, and viewing a tab
// marks its items as read when the player leaves it. A popup of the HUD scenes, made on first use; its OK
// handlers call the item controller and never send themselves.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/EventHandler.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/GridRowFold.h"
#include "shop/ItemFactor.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/ITooltipContent.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class Toggle;
class CommonIcon;
class InventoryListItem;
class UIInventoryDetail;

// One grid row: four slots (null for an empty one), the selected slot and whether the detail is open.
struct InventoryListItemData : GridRowFold {
    static constexpr int ContentSize = 4;
    std::array<ItemFactorPtr, ContentSize> ItemFactors;
    std::function<void(int32_t itemID)> UseAction;
    std::function<void(InventoryListItem* opened)> FoldoutAction;
};
using InventoryListItemDataPtr = std::shared_ptr<InventoryListItemData>;

// One shop row: the item and what its buy button does.
struct ShopListItemData {
    explicit ShopListItemData(int32_t itemID) : Factor(std::make_shared<ItemFactor>(itemID)) {}
    ItemFactorPtr Factor;
    std::function<void(int32_t itemID)> BuyAction;
};
using ShopListItemDataPtr = std::shared_ptr<ShopListItemData>;

// One item slot of the grid and of the detail panel; a long press shows the item tooltip unless switched
// off.
class UIInventoryItem : public UIMonoObject, public ITooltipContent {
public:
    UIInventoryItem() = default;
    UIInventoryItem(const UIInventoryItem& other) : UIMonoObject(other) {}

    void Awake() override;
    // A null factor or one without a row shows the empty slot.
    void Bind(const ItemFactorPtr& factor);
    void SetEmptySlot();
    void SetClickedAction(std::function<void(int32_t itemID)> action) { clickedAction = std::move(action); }
    void SetSelection(bool selected);
    bool EnableTooltip() const { return enableTooltip; }
    // Also switches the presenter the slot template carries on the icon's button.
    void SetEnableTooltip(bool enable);
    int32_t CachedItemID() const { return cacheItemID; }
    CommonIcon* Icon() const { return icon; }

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override { return cacheItemID; }

private:
    void Init();
    void OnClicked();
    bool isInit = false;
    bool enableTooltip = true;
    int32_t cacheItemID = -1;
    CommonIcon* icon = nullptr;
    std::function<void(int32_t)> clickedAction;
};

// The drop-down panel under an open grid row: the selected item, its name and description, its use button
// and the pointer arrow over the selected column.
class UIInventoryDetail : public UIMonoObject {
public:
    UIInventoryDetail() = default;
    UIInventoryDetail(const UIInventoryDetail& other) : UIMonoObject(other) {}

    void Awake() override;
    void SetItem(const ItemFactorPtr& factor, int32_t index);
    void Bind();
    void Refresh() {
        if (cached) Bind();
    }
    std::function<void(int32_t itemID)> UseAction;
    Button* UseButton() const { return useButton.Get(); }
    const ItemFactorPtr& Cached() const { return cached; }

private:
    void Init();
    bool isInit = false;
    UIInventoryItem* target = nullptr;
    UICache<Label> nameLabel;
    UICache<Label> descriptionLabel;
    UICache<Button> useButton;
    std::vector<Motor::GameObject*> tails;
    ItemFactorPtr cached;
};

class InventoryListItem : public ListItem<InventoryListItemDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Inventory/InventoryList_ContentItem";
    static constexpr float OpenHeight = 565;
    static constexpr float FoldedHeight = 210;

    InventoryListItem() = default;
    InventoryListItem(const InventoryListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const InventoryListItemDataPtr& data) override;
    void BindFoldState();
    void Fold();
    void RefreshSelected();
    void BindDetail(const ItemFactorPtr& factor);
    // A slot of this row was tapped.
    void OnSlotClicked(int32_t itemID);
    UIInventoryDetail* Detail() const { return detail; }
    const std::vector<UIInventoryItem*>& Slots() const { return slots; }

private:
    UIInventoryDetail* DetailPanel();
    std::vector<UIInventoryItem*> slots;
    UIInventoryDetail* detail = nullptr;
};

class ShopListItem : public ListItem<ShopListItemDataPtr>, public ITooltipContent {
public:
    static constexpr const char* Path = "UI_Prefabs/Inventory/ShopList_ContentItem";

    ShopListItem() = default;
    ShopListItem(const ShopListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const ShopListItemDataPtr& data) override;
    void OnBuyButton();

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override { return Data && Data->Factor ? Data->Factor->ID() : 0; }

private:
    CommonIcon* icon = nullptr;
    UICache<Button> buyButton;
    UICache<Label> priceLabel;
    UICache<Label> nameLabel;
};

class UIInventoryPopup : public FullPopupBase, public HudScreens::IInventoryPopup {
public:
    static constexpr const char* Path = SceneScreens::UIInventoryPopup.path.data();
    using Categories = InventoryCategory;
    using TabTypes = InventoryTab;

    // A toggle with its count badge.
    struct NumbericToggle {
        Toggle* toggle = nullptr;
        Motor::GameObject* numberRoot = nullptr;
        Label* numberLabel = nullptr;
        bool IsOn() const;
        void SetIsOn(bool on) const;
        // Below 1 hides the badge; else shows n comma-grouped.
        void BindNumber(int32_t n) const;
        bool BadgeShown() const;
    };

    UIInventoryPopup() = default;
    UIInventoryPopup(const UIInventoryPopup& other) : FullPopupBase(other) {}

    // Raised when the gold button is pressed (the host opens the cash shop), and after a use or a purchase
    // that went through (the host refreshes its resources).
    EventHandler<> OpenGoldPopup;
    EventHandler<> Changed;

    void Awake() override;
    void Setup(Controller::GameController& game);

    // Inventory at the Resources tab.
    void OpenPopupMenu() override;
    void OpenShopSelectTab(std::int32_t tab) override;
    void OpenPopupSelectTab(Categories category, TabTypes tab);
    // Clears the grid, writes the pending read marks, closes.
    void ClosePopupMenu() override;
    void RefreshNewItems() override { BindNewItemsCount(); }
    void RefreshTop();

    // The ids of the held items of a kind, in table order (resource boxes: gold boxes first).
    std::vector<int32_t> GetInventoryItemIDs(Model::ItemTrait kind) const;
    std::shared_ptr<std::vector<InventoryListItemDataPtr>> GetData(Model::ItemTrait kind);
    std::shared_ptr<std::vector<ShopListItemDataPtr>> GetShopData(Model::ItemTrait kind);

    // A shop row's buy button, and the detail panel's use button.
    void OnClickItemBuy(int32_t itemID);
    void OnClickItemUse(int32_t itemID);
    void CompleteItemBuy(int32_t itemID, int32_t count);
    void CompleteItemUse(const std::shared_ptr<const Model::Item>& item, int32_t count);
    // Folds every other row on screen.
    void OnChangedEquipScrollFoldState(InventoryListItem* opened);

    Categories SelectedCategory() const { return selectedCategory; }
    TabTypes SelectedTab() const { return selectedTab; }
    const NumbericToggle& CategoryToggle(Categories c) const { return categoryToggles[static_cast<int>(c)]; }
    const NumbericToggle& TabToggle(TabTypes t) const { return toggles[static_cast<int>(t)]; }
    LoopScrollRect<InventoryListItemDataPtr>* InventoryScroll() const { return inventoryScroll.Get(); }
    LoopScrollRect<ShopListItemDataPtr>* ShopScroll() const { return shopScroll.Get(); }
    Label* GoldLabel() const { return soulStoneLabel.Get(); }
    Motor::GameObject* GoldEffect() const { return depositCashEffect.Get(); }
    bool HasPendingReadAction() const { return static_cast<bool>(readItemAction); }

private:
    Controller::GameController& Game() const { return ItemScreensGame(game); }
    void SetCategory(Categories category, TabTypes tab, bool reset);
    void OnCategoryToggle(Toggle* sender, bool isOn);
    void OnTabToggle(Toggle* sender, bool isOn);
    void ChangeTab(TabTypes tab);
    void Bind(Model::ItemTrait kind);
    void BindNewItemsCount();
    void EnqueueReadItemsAction();
    void RunReadAction();

    Controller::GameController* game = nullptr;
    Categories selectedCategory = Categories::Inventory;
    TabTypes selectedTab = TabTypes::Resources;
    UICache<Button> soulStoneButton;
    UICache<Label> soulStoneLabel;
    UICache<Motor::GameObject> depositCashEffect;
    std::array<NumbericToggle, 2> categoryToggles;
    std::array<NumbericToggle, 4> toggles;
    UICache<Motor::GameObject> invenScrollRoot;
    UICache<LoopScrollRect<InventoryListItemDataPtr>> inventoryScroll;
    UICache<Motor::GameObject> shopScrollRoot;
    UICache<LoopScrollRect<ShopListItemDataPtr>> shopScroll;
    std::function<void()> readItemAction;
};

} // namespace Tarnwick::Skarvo::Client
