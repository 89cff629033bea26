/*
 * Finds the shared nodes of a slider popup, builds its layout in the order title, buttons,
 * contents, and ties the OK buttons and the OK callback to the slider's amount.
 */
#include "ui/popups/UISliderPopupBase.h"

#include <algorithm>

namespace Tarnwick::Skarvo::Client {

int32_t UISliderPopupBase::Amount() {
    UIAmountSlider* s = slider.Get();
    return s != nullptr ? s->Amount() : 0;
}

void UISliderPopupBase::SetAmount(int32_t amount) {
    // The inner max keeps the upper bound at 0 or more, since std::clamp needs low <= high. With a
    // maximum of 10, 15 becomes 10 and -3 becomes 0.
    if (UIAmountSlider* s = slider.Get())
        s->SetValue(static_cast<float>(std::clamp(amount, 0, std::max(0, s->MaxValue()))), true);
}

void UISliderPopupBase::LoadComponents() {
    popupRoot = FindChild("Group/Popup_Bg");
    if (Motor::Transform* root = popupRoot.Get()) contents = FindChild("02_Contents", root);
    // Needs contents to be set already, because a subclass may search for its slider under it.
    LoadSlider();
    LoadContents();
}

void UISliderPopupBase::SetupLayout() {
    if (SetupTitle() && SetupButton()) SetupContents();
}

bool UISliderPopupBase::SetupTitle() {
    const auto* text = GetFactor<PopupTextFactor>();
    // False ends SetupLayout before the buttons and contents are set up.
    if (text == nullptr) return false;
    if (text->Title) {
        if (Label* title = titleLabel.Get()) title->SetLabel(*text->Title);
        return true;
    }
    CommonPopupBase::SetupTitle();
    return true;
}

void UISliderPopupBase::OnValueChanged(int32_t amount) {
    const bool grey = amount < 1;
    if (LabelButton* ok = okTextButton.Get()) ok->SetIsGrayScaled(grey);
    if (LabelIconButton* ok = okAmountButton.Get()) ok->SetIsGrayScaled(grey);
}

void UISliderPopupBase::InvokeOkCallback() {
    if (Amount() > 0) CommonPopupBase::InvokeOkCallback();
}

} // namespace Tarnwick::Skarvo::Client
