#pragma once

// The item amount pickers and buy popups that other screens open: the item slider popup (hud/widgets, pick
// one of the held items that do the same thing and how many to use, with a gauge preview), the multi-buy
// slider (pick one of the purchasable items of a kind and how many to buy, the OK button showing the total
// price) and the single buy popup (one item with its count, name and description, and a priced OK). They
// send nothing: OK hands the popup to the opener's handler, which reads TargetID (or ItemID) and Amount and
// calls the item controller. The ItemPopups calls open them like the UI manager's own opening calls.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "data/ModifierTrait.h"
#include "hud/widgets/ItemSliderPopup.h"
#include "shop/ItemFactor.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupFactor.h"
#include "ui/popups/UISliderPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Label;
class CommonIcon;

class PopupMultiItemBuySliderFactor : public PopupAmountFactor {
public:
    using PopupAmountFactor::PopupAmountFactor;
    int32_t CurrentAmount = 0;
    int32_t MaxAmount = 0;
    Model::ModifierTrait ItemModifierTrait = Model::ModifierTrait::None;
    bool IsBuying = false;
    ItemSource GetItems;
};

class PopupItemBuyFactor : public PopupAmountFactor {
public:
    // A button amount of 0 becomes the item's price times the count.
    PopupItemBuyFactor(std::shared_ptr<const Model::Popup> data, std::optional<std::string> title,
                       std::optional<std::string> message, int32_t buttonAmount, int32_t itemID,
                       int32_t count, OkHandler ok, NoHandler no);
    std::shared_ptr<const Model::Item> Item;
    int32_t Count = 0;
};

class UIItemMultiBuySlidePopup : public ItemStripPopup {
public:
    UIItemMultiBuySlidePopup() = default;
    UIItemMultiBuySlidePopup(const UIItemMultiBuySlidePopup& other) : ItemStripPopup(other) {}

    int32_t ItemID() const;
    void UpdateTarget(int32_t index) override;

protected:
    void LoadContents() override;
    void OnValueChanged(int32_t amount) override;
    void SetupContents() override;
};

class UIItemSingleBuyPopup : public CommonPopupBase {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Popup_ItemBuySingle";
    UIItemSingleBuyPopup() = default;
    UIItemSingleBuyPopup(const UIItemSingleBuyPopup& other) : CommonPopupBase(other) {}
    CommonIcon* Icon() const { return icon; }
    Label* ItemName() const { return itemName.Get(); }
    Label* ItemDescription() const { return itemDescription.Get(); }

protected:
    void LoadComponents() override;
    void SetupLayout() override;

private:
    CommonIcon* icon = nullptr;
    UICache<Label> itemName;
    UICache<Label> itemDescription;
};

class UIItemMultiBuyPopup : public UIItemSingleBuyPopup {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Popup_ItemTimeMultiSlide";
    UIItemMultiBuyPopup() = default;
    UIItemMultiBuyPopup(const UIItemMultiBuyPopup& other) : UIItemSingleBuyPopup(other) {}
};

// The opening calls: the "Popup" row looked up (null, with an error, without one), the factor built, the
// popup loaded and pushed.
struct ItemPopups {
    static UIItemSliderPopup*
    CreateItemSliderPopup(std::string_view id, std::optional<std::string> title, int32_t currentAmount,
                          int32_t maxAmount, Model::ModifierTrait trait, PopupFactor::OkHandler ok,
                          PopupFactor::NoHandler no, std::function<void()> close,
                          ItemSliderTrait descTrait = ItemSliderTrait::None, int64_t traitArgument = 0,
                          ItemSource getItems = nullptr,
                          std::function<int32_t(const ItemFactor&)> getMaxCount = nullptr);
    static UIItemMultiBuySlidePopup*
    CreateItemBuySliderPopup(std::string_view id, std::optional<std::string> title, int32_t currentAmount,
                             int32_t maxAmount, Model::ModifierTrait trait, PopupFactor::OkHandler ok,
                             PopupFactor::NoHandler no, std::function<void()> close,
                             ItemSource getItems = nullptr);
    static UIItemSingleBuyPopup* CreateItemSingleBuyPopup(std::string_view id, int32_t itemID, int32_t count,
                                                          std::optional<std::string> message,
                                                          int32_t buttonAmount, PopupFactor::OkHandler ok,
                                                          PopupFactor::NoHandler no,
                                                          std::function<void()> close);
    static UIItemMultiBuyPopup* CreateItemMultiBuyPopup(std::string_view id, int32_t itemID,
                                                        PopupFactor::OkHandler ok, PopupFactor::NoHandler no,
                                                        std::function<void()> close);
    // The card game's chip package: the single buy popup of row `id` titled with the chip item's name,
    // described by the row's message, its OK showing `price`.
    static UIItemSingleBuyPopup* CreateBuyChipPopup(std::string_view id,
                                                    const std::shared_ptr<const Model::Item>& chip,
                                                    int32_t price, PopupFactor::OkHandler ok);
};

} // namespace Tarnwick::Skarvo::Client
