#pragma once

// Two small item displays: the effect preview inside an amount picker (what using that many units will
// give: the new amount of what the item raises, or the time a buff item adds on top of the time it still
// runs), and the item tooltip, the box with the item's name and description shown while a finger rests on
// an item icon, placed up and to the right of the icon and kept inside the screen.

#include <cstdint>
#include <memory>
#include <string>

#include "core/scene/UIMonoObject.h"
#include "ui/popups/Tooltip.h"

namespace Tarnwick::Skarvo::Model {
class Item;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class UISliderPopupBase;

class UIPopupItemLeaflet : public UIMonoObject {
public:
    struct ItemDescPanel {
        Motor::Transform* panel = nullptr;
        Image* image = nullptr;
        Label* currentTimeLabel = nullptr;
        Label* descriptionLabel = nullptr;
        std::shared_ptr<const Model::Item> targetItem;
    };

    UIPopupItemLeaflet() = default;
    UIPopupItemLeaflet(const UIPopupItemLeaflet& other) : UIMonoObject(other) {}

    void Awake() override;
    void SetItem(std::shared_ptr<const Model::Item> item);
    void Bind(int32_t amount);
    bool IsSetUp() const;
    // Follows the amount of the picker it sits in (set with Follow) while shown.
    void Follow(UISliderPopupBase* popup);
    void LateUpdate() override;

    // What the panels show (for the screens' checks): "Num", "Time" and "PlusTime".
    Label* AmountLabel() const { return amountItemPanel.descriptionLabel; }
    Label* TimeLabel() const { return timerPanel.currentTimeLabel; }
    Label* PlusTimeLabel() const { return timerPanel.descriptionLabel; }
    Motor::Transform* AmountPanel() const { return amountItemPanel.panel; }
    Motor::Transform* TimerPanel() const { return timerPanel.panel; }

    // The preview node of an amount picker ("Group_Resources"'s parent), given the item (none: hidden);
    // null when the picker has no preview node.
    static UIPopupItemLeaflet* Attach(UISliderPopupBase* popup, std::shared_ptr<const Model::Item> item);

private:
    void Find();
    bool found = false;
    ItemDescPanel amountItemPanel;
    ItemDescPanel timerPanel;
    std::shared_ptr<const Model::Item> item;
    Motor::Ref<UISliderPopupBase> followed;
    int32_t lastAmount = -1;
};

// The item tooltip on the template "UI_Prefabs/Common/Tooltip_Icon": the panel "Group_bg" with its title
// "IconName" and text "Text", and its background "Bg".
class UIItemTooltip : public Tooltip {
public:
    UIItemTooltip() = default;
    UIItemTooltip(const UIItemTooltip& other) : Tooltip(other) {}

    void Awake() override;
    bool BindContent() override;
    void SetLocation() override;
    bool SetupPremadeEquipmentTooltip(const Model::Item& item);

    Label* TitleLabel() const { return titleLabel.Get(); }
    Label* DescLabel() const { return descLabel.Get(); }

private:
    UICache<Motor::RectTransform> tooltipBg;
    UICache<Label> titleLabel;
    UICache<Label> descLabel;
};

} // namespace Tarnwick::Skarvo::Client
