#pragma once

// The item slider popup that screens of every feature open: one of the held items that do the same thing
// picked on a strip of item cells, and how many to use on the amount slider, with a gauge preview for the
// kinds that have one (lord and hero experience, stamina, VIP). It sends nothing: OK hands the popup to the
// opener's handler, which reads TargetID and Amount. The strip (ItemStripPopup) is shared with the shop's
// multi-buy slider; the city's queue speed-up derives from the slider popup.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "data/ModifierTrait.h"
#include "hud/widgets/ItemFactor.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/PopupFactor.h"
#include "ui/popups/UISliderPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Label;
class CommonIcon;

using ItemSource = std::function<std::vector<std::shared_ptr<const Model::Item>>()>;

enum class ItemSliderTrait : int32_t {
    None = 0,
    LordExp = 1,
    HeroExp = 2,
    Stamina = 3,
    VipActivation = 4,
    VipPoint = 5
};

class PopupItemSliderFactor : public PopupTextFactor {
public:
    using PopupTextFactor::PopupTextFactor;
    int32_t CurrentAmount = 0;
    int32_t MaxAmount = 0;
    Model::ModifierTrait ItemModifierTrait = Model::ModifierTrait::None;
    bool IsBuying = false;
    ItemSliderTrait Trait = ItemSliderTrait::None;
    int64_t TraitArgument = 0;
    ItemSource GetItems;
    std::function<int32_t(const ItemFactor&)> GetMaxCount;
};

// One icon of a picker's strip.
struct SliderItemListData {
    ItemFactorPtr Factor;
    std::function<bool(int32_t index)> CheckTarget;
    std::function<void(int32_t index)> UpdateTarget;
    int32_t TargetIndex = 0;
};
using SliderItemListDataPtr = std::shared_ptr<SliderItemListData>;

class UISliderListItem : public ListItem<SliderItemListDataPtr> {
public:
    // The common item cell's template (CommonIcon::Asset160Path).
    static constexpr const char* Path = "UI_Prefabs/Common/Slot_Item_160";
    UISliderListItem() = default;
    UISliderListItem(const UISliderListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const SliderItemListDataPtr& data) override;
    void Choose();
    CommonIcon* Icon() const { return icon; }

private:
    CommonIcon* icon = nullptr;
};

// The gauge previews of the item slider popup.
class ItemSliderDesc : public UIMonoObject {
public:
    ItemSliderDesc() = default;
    ItemSliderDesc(const ItemSliderDesc& other) : UIMonoObject(other) {}
    int64_t TraitArgument = 0;
    virtual void Bind(const Model::Item& item, int32_t count) { (void)item, (void)count; }
    Label* GaugeLabel() const { return gaugeLabel.Get(); }

protected:
    // `towards`: the level the gauge's span leads to, which an experience gauge names after its figures
    // (its new total may run past the span when the items reach further levels).
    void SetGauge(int64_t from, int64_t to, int64_t total, std::string_view labelName,
                  std::optional<int32_t> towards = std::nullopt);
    UICache<Label> gaugeLabel;
};

class LordExpDesc : public ItemSliderDesc {
public:
    LordExpDesc() = default;
    LordExpDesc(const LordExpDesc& other) : ItemSliderDesc(other) {}
    void Bind(const Model::Item& item, int32_t count) override;
};
// The experience of the hero whose family id is the argument, within its current level; without an
// argument, without that hero or when the hero cannot gain experience (the top level) nothing changes.
class HeroExpDesc : public LordExpDesc {
public:
    HeroExpDesc() = default;
    HeroExpDesc(const HeroExpDesc& other) : LordExpDesc(other) {}
    void Bind(const Model::Item& item, int32_t count) override;
};
class StaminaDesc : public ItemSliderDesc {
public:
    StaminaDesc() = default;
    StaminaDesc(const StaminaDesc& other) : ItemSliderDesc(other) {}
    void Bind(const Model::Item& item, int32_t count) override;
};
class VipActivationDesc : public ItemSliderDesc {
public:
    VipActivationDesc() = default;
    VipActivationDesc(const VipActivationDesc& other) : ItemSliderDesc(other) {}
    void Bind(const Model::Item& item, int32_t count) override;
};
class VipPointDesc : public ItemSliderDesc {
public:
    VipPointDesc() = default;
    VipPointDesc(const VipPointDesc& other) : ItemSliderDesc(other) {}
    void Bind(const Model::Item& item, int32_t count) override;
};

// The strip shared by the two slider popups.
class ItemStripPopup : public UISliderPopupBase {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Popup_ItemMultiSlide";
    using Strip = LoopScrollRect<SliderItemListDataPtr>;

    ItemStripPopup() = default;
    ItemStripPopup(const ItemStripPopup& other) : UISliderPopupBase(other) {}

    bool CheckTarget(int32_t index) const { return index == targetIndex; }
    virtual void UpdateTarget(int32_t index) = 0;
    int32_t TargetIndex() const { return targetIndex; }
    const std::vector<SliderItemListDataPtr>& ListDatas() const { return *listDatas; }
    void ClosePopupMenu() override;

protected:
    void LoadSlider() override;
    void FindStrip();
    void FillStrip(const std::vector<std::shared_ptr<const Model::Item>>& candidates);
    // The items of that effect, in the item table's order: what the strip offers when its factor names no
    // list of its own.
    static std::vector<std::shared_ptr<const Model::Item>> ItemsOf(Model::ModifierTrait trait);
    // The chosen entry's factor; null outside the strip.
    ItemFactorPtr Chosen() const;
    void SetRange(int32_t max, int32_t start);

    int32_t targetIndex = 0;
    UICache<Strip> scrollView;
    std::shared_ptr<std::vector<SliderItemListDataPtr>> listDatas =
        std::make_shared<std::vector<SliderItemListDataPtr>>();
};

class UIItemSliderPopup : public ItemStripPopup {
public:
    UIItemSliderPopup() = default;
    UIItemSliderPopup(const UIItemSliderPopup& other) : ItemStripPopup(other) {}

    // Opens the popup of "Popup" row `id` (null, with an error, without one) on the held items of the
    // modifier trait: the factor built, the popup loaded and pushed.
    static UIItemSliderPopup* Create(std::string_view id, std::optional<std::string> title,
                                     int32_t currentAmount, int32_t maxAmount, Model::ModifierTrait trait,
                                     PopupFactor::OkHandler ok, PopupFactor::NoHandler no,
                                     std::function<void()> close,
                                     ItemSliderTrait descTrait = ItemSliderTrait::None,
                                     int64_t traitArgument = 0, ItemSource getItems = nullptr,
                                     std::function<int32_t(const ItemFactor&)> getMaxCount = nullptr);

    // The chosen item's id; 0 outside the strip.
    int32_t TargetID() const;
    bool IsOverCount(int64_t remain);
    // The items of `amount` beyond those `remain` seconds need: the time left over one item's seconds,
    // rounded up, is what the job needs; 0 when the amount is no more than that or an item removes nothing.
    static int32_t SurplusItems(int64_t remain, int32_t itemSeconds, int32_t amount);
    void UpdateTarget(int32_t index) override;
    void InvokeOkCallback() override;
    ItemSliderDesc* Desc(ItemSliderTrait trait) const;
    Motor::Transform* DescRoot() const { return descRoot.Get(); }

protected:
    void LoadContents() override;
    void OnValueChanged(int32_t amount) override;
    void SetupContents() override;

private:
    void SetupDescTrait(ItemSliderTrait trait, int64_t argument);
    UICache<Motor::Transform> descRoot;
    std::map<ItemSliderTrait, Motor::Ref<ItemSliderDesc>> itemSliderDescs;
    ItemSliderTrait trait = ItemSliderTrait::None;
};

} // namespace Tarnwick::Skarvo::Client
