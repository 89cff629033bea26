#pragma once

#include <string>

#include "ui/popups/UISliderPopupBase.h"

namespace Tarnwick::Skarvo::Client {

// The amount slider popup: the slider made by the instantiator under the contents, a unit caption
// ("amount × per unit/max units") and the amount OK button showing amount × the button amount.
class UITextSliderPopup : public UISliderPopupBase {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Popup_AmountSlide";

    UITextSliderPopup() = default;
    UITextSliderPopup(const UITextSliderPopup& other) : UISliderPopupBase(other) {}

    Label* UnitLabel() const { return unitLabel.Get(); }
    Motor::Transform* UnitBlock() const { return unitLabelTranform.Get(); }

protected:
    void LoadSlider() override;
    void LoadContents() override;
    void OnValueChanged(int32_t amount) override;
    void SetupContents() override;

private:
    UICache<Motor::Transform> unitLabelTranform;
    UICache<Label> unitLabel;
};

} // namespace Tarnwick::Skarvo::Client
