#pragma once

// The city-buff screens: the list of every kind of city buff in the design order, each row with its time
// left while it runs, and the detail of one buff with the items that start or extend it. The detail
// decides per item which confirmation the player sees (a resetting buff that still runs longer than the
// item would give is refused with a toast) and then hands the item to the item controller's buy-and-use.
// Each scene makes one of each on first use. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/Subscription.h"
#include "data/CityBuff.h"
#include "data/Item.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/ItemFactor.h"
#include "hud/widgets/ItemListPopupBase.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/ITooltipContent.h"

namespace Motor {
class Sprite;
} // namespace Motor

namespace Tarnwick::Skarvo::Model {
class SimpleQueue;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class Label;
class Slider;

// One city buff of the design table with the items that give it.
class CityBuffFactor {
public:
    explicit CityBuffFactor(std::shared_ptr<const Model::CityBuff> row);

    std::shared_ptr<const Model::CityBuff> data;
    // The items of the buff's trait, in item-table order.
    std::vector<std::shared_ptr<const Model::Item>> Items;

    Model::ModifierTrait ID() const { return data->Trait(); }
    int32_t ListOrder() const { return data->ListOrder(); }
    std::string Name() const { return data->Name(); }
    std::string Desc() const { return data->Desc(); }
    bool Reset() const { return data->Reset(); }
    // "UI_Img/04_item/BuffItem/{icon}", or the blank image when there is no such sprite.
    std::shared_ptr<const Motor::Sprite> Icon() const;
};
using CityBuffFactorPtr = std::shared_ptr<CityBuffFactor>;

// Every row of the table, by list order (rows of equal order keep table order).
class CategorizedCityBuffFactor {
public:
    CategorizedCityBuffFactor();
    std::vector<CityBuffFactorPtr> Factors;
    const CityBuffFactorPtr& operator[](size_t index) const { return Factors[index]; }
    int32_t Count() const { return static_cast<int32_t>(Factors.size()); }
};

struct CityBuffListData {
    CityBuffFactorPtr Factor;
    std::function<void(const CityBuffFactorPtr&)> OpenSkillPopup;
};
using CityBuffListDataPtr = std::shared_ptr<CityBuffListData>;

class UICityBuffListItem : public ListItem<CityBuffListDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Building/City_Buff_Item_01";
    UICityBuffListItem() = default;
    UICityBuffListItem(const UICityBuffListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const CityBuffListDataPtr& data) override;
    // The slider and the time left, while the row's queue runs.
    void LateUpdate() override;

    const std::shared_ptr<Model::SimpleQueue>& Queue() const { return queue; }

private:
    void UpdateNormal();
    void UpdateQueueing();

    CommonIcon* icon = nullptr;
    UICache<Label> skillName;
    UICache<Label> skillDesc;
    UICache<Slider> slider;
    UICache<Label> timeLabel;
    UICache<Motor::Transform> arrowTransform;
    UICache<Button> detailButton;
    std::shared_ptr<Model::SimpleQueue> queue;
};

class UICityBuffPopup : public FullPopupBase, public HudScreens::IUpdateLayout {
public:
    static constexpr const char* AssetPath = SceneScreens::UICityBuffPopup.path.data();
    using Scroll = LoopScrollRect<CityBuffListDataPtr>;

    UICityBuffPopup() = default;
    UICityBuffPopup(const UICityBuffPopup& other) : FullPopupBase(other) {}

    // Raised by a row with an item, with its buff.
    EventHandler<EventArgs<CityBuffFactorPtr>> BuffDetailPopupOpen;

    void Awake() override;
    void OpenPopup();
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void SetBuffDatas();
    // Rebinds the shown rows (the set of rows stays).
    void UpdateLayout() override;

    const std::vector<CityBuffListDataPtr>& ListDatas() const { return *listDatas; }
    Scroll* List() const { return scroll.Get(); }

private:
    UICache<Scroll> scroll;
    std::unique_ptr<CategorizedCityBuffFactor> buffFactors;
    std::shared_ptr<std::vector<CityBuffListDataPtr>> listDatas =
        std::make_shared<std::vector<CityBuffListDataPtr>>();
    Subscription buffFinish;
};

struct CityBuffDetailListData {
    ItemFactorPtr Factor;
    std::function<void(const ItemFactorPtr&)> BuffStart;
};
using CityBuffDetailListDataPtr = std::shared_ptr<CityBuffDetailListData>;

class UICityBuffDetailListItem : public ListItem<CityBuffDetailListDataPtr>, public ITooltipContent {
public:
    static constexpr const char* Path = PurchaseListItem::Path;
    UICityBuffDetailListItem() = default;
    UICityBuffDetailListItem(const UICityBuffDetailListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const CityBuffDetailListDataPtr& data) override;

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override { return Data && Data->Factor ? Data->Factor->ID() : 0; }

private:
    PurchaseRowNodes nodes;
};

class CityBuffDetailPopupMenu : public FullPopupBase, public HudScreens::ICityBuffDetailPopupMenu {
public:
    static constexpr const char* AssetPath = SceneScreens::CityBuffDetailPopupMenu.path.data();
    using Scroll = LoopScrollRect<CityBuffDetailListDataPtr>;

    CityBuffDetailPopupMenu() = default;
    CityBuffDetailPopupMenu(const CityBuffDetailPopupMenu& other) : FullPopupBase(other) {}

    void Awake() override;
    void OpenPopup(const Model::CityBuff& buff) override;
    void OpenPopup(CityBuffFactorPtr factor);
    void OpenPopupMenu() override;
    void SetItemDatas();
    void InitializeLayout();
    // The time left, once a second while the buff runs.
    void Update() override;

    void CheckStartBuff(const ItemFactorPtr& factor);
    void OnStartBuff(const ItemFactorPtr& factor);
    void OnResetItemUse(const ItemFactorPtr& factor);
    void OnBuyAndUse(int32_t itemID, int32_t count);

    const CityBuffFactorPtr& BuffFactor() const { return buffFactor; }
    const std::vector<CityBuffDetailListDataPtr>& ListDatas() const { return *listDatas; }
    Motor::Transform* BoostTime() const { return boostTime.Get(); }
    Label* BoostRemainTime() const { return boostRemainTime.Get(); }

private:
    void WriteRemainTime();

    UICache<Label> skillName;
    UICache<Label> skillDesc;
    UICache<Motor::Transform> boostTime;
    UICache<Label> boostName;
    UICache<Label> boostRemainTime;
    UICache<Scroll> scroll;
    CityBuffFactorPtr buffFactor;
    std::shared_ptr<std::vector<CityBuffDetailListDataPtr>> listDatas =
        std::make_shared<std::vector<CityBuffDetailListDataPtr>>();
    bool isSatisfied = false;
    bool updating = false;
    DateTime nextWrite;
};

} // namespace Tarnwick::Skarvo::Client
