/*
 * Fills a slider popup from its PopupTextSliderFactor. The slider's change event is hooked up
 * while loading, so the start value set in SetupContents and later changes all reach
 * OnValueChanged, which writes the unit caption and the OK button's amount.
 */
#include "ui/popups/UITextSliderPopup.h"

#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

void UITextSliderPopup::LoadSlider() {
    // Without a contents node the search for the instantiator starts at the popup's own transform.
    Motor::Transform* root = contents.Get() != nullptr ? contents.Get() : transform();
    Motor::GameObject* instance = nullptr;
    if (auto* instantiator = FindChild<UIPrefabInstantiator>(root)) instance = instantiator->Instance();
    if (instance == nullptr) return;
    slider = instance->GetOrAddComponent<::UIAmountSlider>();
    slider.Get()->SetValueChangedEvent([this](void*, EventArgs<int32_t>& e) { OnValueChanged(e.Value()); });
}

void UITextSliderPopup::LoadContents() {
    Motor::Transform* root = contents.Get();
    if (root == nullptr) return;
    unitLabelTranform = FindChild("Num", root);
    if (Motor::Transform* unit = unitLabelTranform.Get()) unitLabel = FindLabel("Text_Num", unit);
    message = FindLabel("Text", root);
}

void UITextSliderPopup::SetupContents() {
    const auto* f = GetFactor<PopupTextSliderFactor>();
    if (f == nullptr) return;
    if (::UIAmountSlider* s = slider.Get()) {
        // The range goes in before the value, so the start value is set against this popup's
        // limits and not the slider's earlier ones.
        s->SetMin(f->Min);
        s->SetMax(f->Max);
        s->SetValue(static_cast<float>(f->DefaultAmount), true);
    }
    if (Motor::Transform* unit = unitLabelTranform.Get()) unit->gameObject()->SetActive(f->AmountPerUnit > 1);
    if (Label* text = message.Get()) text->SetLabel(f->Message ? *f->Message : Row()->MsgText());
}

void UITextSliderPopup::OnValueChanged(int32_t amount) {
    UISliderPopupBase::OnValueChanged(amount);
    const auto* f = GetFactor<PopupTextSliderFactor>();
    if (f == nullptr) return;
    // With amount 3, 500 per unit and a MaxUnit of 5000 the caption reads "1500/5000". The product
    // is taken in 64 bits, so large amounts do not overflow int32_t.
    if (f->AmountPerUnit > 1) {
        if (Label* unit = unitLabel.Get())
            unit->SetLabel(std::to_string(static_cast<int64_t>(amount) * f->AmountPerUnit) + "/" +
                           std::to_string(f->MaxUnit));
    }
    if (f->ButtonAmount > 0) {
        if (LabelIconButton* ok = okAmountButton.Get())
            ok->SetText(UITextExtension::AsCommaString(static_cast<int64_t>(amount) * f->ButtonAmount));
    }
}

} // namespace Tarnwick::Skarvo::Client
