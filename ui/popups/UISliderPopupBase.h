#pragma once

#include <cstdint>

#include "ui/controls/UIAmountSlider.h"
#include "ui/popups/CommonPopupBase.h"

namespace Tarnwick::Skarvo::Client {

// A common popup with an amount slider under "Group/Popup_Bg/02_Contents". OK is accepted only with an
// amount above 0; both OK buttons are grey (still clickable) while the amount is below 1.
//
// New virtual operations after CommonPopupBase's: LoadSlider, LoadContents, OnValueChanged, SetupContents.
class UISliderPopupBase : public CommonPopupBase {
public:
    UISliderPopupBase() = default;
    UISliderPopupBase(const UISliderPopupBase& other) : CommonPopupBase(other) {}

    // The slider's amount; 0 without a slider.
    int32_t Amount();
    // The slider's value, clamped to 0..its maximum, with change notification.
    void SetAmount(int32_t amount);
    void InvokeOkCallback() override;
    UIAmountSlider* AmountSlider() const { return slider.Get(); }

protected:
    void LoadComponents() override;
    void SetupLayout() override;
    bool SetupTitle() override;
    virtual void LoadSlider() = 0;
    virtual void LoadContents() = 0;
    virtual void OnValueChanged(int32_t amount);
    virtual void SetupContents() = 0;

    UICache<UIAmountSlider> slider;
    UICache<Motor::Transform> popupRoot;
    UICache<Motor::Transform> contents;
};

} // namespace Tarnwick::Skarvo::Client
