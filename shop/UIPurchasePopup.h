#pragma once

// The item-list popups: a full-screen list of the items that supply something, each row with a use button
// (held items) or a buy button (gold price), and the decision chain a row runs before the item controller
// acts (the shield, captive and maximum checks, one confirmation or an amount picker). The purchase popup
// opens when an action lacks something: it shows what is missing, how much the player holds against how
// much is needed, and lists every item that supplies it. Each scene holds one, made on first use.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemCurrencyTrait.h"
#include "data/ResourceType.h"
#include "shop/ItemFactor.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/ITooltipContent.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class CommonIcon;
class UITextSliderPopup;

struct PurchaseListItemData {
    PurchaseListItemData(std::shared_ptr<const Model::Item> item, ItemFactorPtr factor,
                         std::function<void(const ItemFactorPtr&)> onBuy,
                         std::function<void(const ItemFactorPtr&)> onUse)
        : Item(std::move(item)), Factor(std::move(factor)), OnBuy(std::move(onBuy)), OnUse(std::move(onUse)) {
    }
    std::shared_ptr<const Model::Item> Item;
    ItemFactorPtr Factor;
    std::function<void(const ItemFactorPtr&)> OnBuy;
    std::function<void(const ItemFactorPtr&)> OnUse;
};
using PurchaseListItemDataPtr = std::shared_ptr<PurchaseListItemData>;

class PurchaseListItem : public ListItem<PurchaseListItemDataPtr>, public ITooltipContent {
public:
    static constexpr const char* Path = "UI_Prefabs/Building/City_Buff_Item_02";
    PurchaseListItem() = default;
    PurchaseListItem(const PurchaseListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const PurchaseListItemDataPtr& data) override;

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override { return Data && Data->Item ? Data->Item->ID() : 0; }

private:
    CommonIcon* icon = nullptr;
    UICache<Label> nameLabel;
    UICache<Label> descLabel;
    UICache<Button> buyButton;
    UICache<Label> priceLabel;
    UICache<Button> useButton;
};

class ItemListPopupBase : public FullPopupBase {
public:
    using Scroll = LoopScrollRect<PurchaseListItemDataPtr>;

    ItemListPopupBase() = default;
    ItemListPopupBase(const ItemListPopupBase& other) : FullPopupBase(other) {}

    void Awake() override;

    int64_t TargetID = 0;
    Model::User* CurrentUser() const { return ItemScreensUser(); }

    virtual void RefreshTop();
    void OnUpdatedResource() { RefreshTop(); }
    // The rows' buttons.
    void OnBuy(const ItemFactorPtr& factor);
    void OnUse(const ItemFactorPtr& factor);
    // Buys and uses one unit on the target.
    void OnCompleteItemBuy(const std::shared_ptr<const Model::Item>& item, int64_t targetID);
    // Called right after the amount picker of a multi-use row opened.
    virtual void OpenedUseSlidePopup(UITextSliderPopup* popup, const ItemFactorPtr& factor);
    virtual void OnCompleteItemUse(const std::shared_ptr<const Model::Item>& item, int32_t count);

    Button* SoulStoneButton() const { return soulStoneButton.Get(); }
    Label* SoulStoneLabel() const { return soulStoneLabel.Get(); }
    Motor::Transform* ResourceTabPanel() const { return resourceTabPanel.Get(); }
    Motor::Transform* PurchaseInfoPanel() const { return purchaseInfoPanel.Get(); }
    Scroll* List() const { return scroll.Get(); }

protected:
    void SetRows(std::vector<PurchaseListItemDataPtr> rows);

private:
    UICache<Button> soulStoneButton;
    UICache<Label> soulStoneLabel;
    UICache<Motor::Transform> resourceTabPanel;
    UICache<Motor::Transform> purchaseInfoPanel;
    UICache<Scroll> scroll;
};

class UIPurchasePopup : public ItemListPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Common/Resource_Gain";

    // The shortage panel: what is needed, held against required.
    struct PurchaseDesc {
        Motor::Transform* root = nullptr;
        Image* iconImage = nullptr;
        Label* nameLabel = nullptr;
        Label* countLabel = nullptr;
        Label* requiredCountLabel = nullptr;
        void Bind(std::shared_ptr<const Motor::Sprite> icon, const std::string& name, int32_t count,
                  int32_t requiredCount) const;
    };

    UIPurchasePopup() = default;
    UIPurchasePopup(const UIPurchasePopup& other) : ItemListPopupBase(other) {}

    void Awake() override;

    void Open(const std::shared_ptr<const Model::Item>& item, int32_t requiredCount,
              std::function<void()> onClosed, int64_t targetID);
    void Open(Model::ResourceType resourceType, int32_t requiredCount, std::function<void()> onClosed);
    void Open(Model::ItemCurrencyTrait currency, int32_t requiredCount, std::function<void()> onClosed);

    void SetupPurchaseResource(Model::ResourceType resourceType);
    void SetupPurchaseCurrency(const std::shared_ptr<const Model::Item>& item);
    void SetupPurchaseItem(const std::shared_ptr<const Model::Item>& item);
    static std::vector<std::shared_ptr<const Model::Item>> GetData(Model::ModifierTrait trait);
    static std::vector<std::shared_ptr<const Model::Item>> GetCurrencyData(Model::ItemCurrencyTrait currency);
    // The subject's set-up again, then the gold display.
    void UpdatedResource();
    void OpenedUseSlidePopup(UITextSliderPopup* popup, const ItemFactorPtr& factor) override;

    const PurchaseDesc& Desc() const { return desc; }
    int32_t RequiredCount() const { return requiredCount; }

private:
    void Rows(const std::vector<std::shared_ptr<const Model::Item>>& items);
    void SetTitle(const std::string& text);

    PurchaseDesc desc;
    int32_t requiredCount = 0;
    std::function<void()> onClosed;
    std::function<void()> onUpdatedResource;
};

} // namespace Tarnwick::Skarvo::Client
