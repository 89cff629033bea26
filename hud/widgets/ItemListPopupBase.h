#pragma once

// The base of the item-list popups (the purchase popup, the resource popup): a full-screen list of the
// items that supply something, each row with a use button (held items) or a buy button (gold price), the
// gold on the top bar, and the decision chain a row runs before the item controller acts (the shield,
// captive and maximum checks, one confirmation or an amount picker). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hud/widgets/ItemFactor.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/ITooltipContent.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class CommonIcon;
class UISliderPopupBase;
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

// The nodes of a row of the purchase template (PurchaseListItem::Path), which the item lists and the city
// buff's detail list share: the item's cell, its name and description, the buy button with its price and
// the use button. The row finds them once; `onBuy` and `onUse` run on the buttons' presses.
struct PurchaseRowNodes {
    CommonIcon* Icon = nullptr;
    UICache<Label> Name;
    UICache<Label> Desc;
    UICache<Button> Buy;
    UICache<Label> Price;
    UICache<Button> Use;

    void Find(UIMonoObject& row, std::function<void()> onBuy, std::function<void()> onUse);
    // The tooltip's anchor: the item cell's picture, else the row.
    Motor::Transform* Anchor(Motor::Transform* row) const;
};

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
    PurchaseRowNodes nodes;
};

class ItemListPopupBase : public FullPopupBase {
public:
    // Decorates the amount picker of a multi-use row with the item (the shop installs its leaflet); none:
    // the plain picker.
    using UseSliderDecorator =
        std::function<void(UISliderPopupBase* popup, const std::shared_ptr<const Model::Item>& item)>;
    static UseSliderDecorator& DecorateUseSlider();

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

} // namespace Tarnwick::Skarvo::Client
