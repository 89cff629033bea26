#include "ui/controls/Slider.h"

#include <cmath>

#include "app/assets/AssetAssist.h"

namespace Tarnwick::Skarvo::Client {

Motor::Slider* Slider::MGUISlider() {
    if (mguiSlider.Get() == nullptr) {
        Motor::Slider* found = GetComponent<Motor::Slider>();
        if (found == nullptr)
            if (Motor::Transform* gauge = AssetAssist::FindObject("Gauge", transform()))
                found = gauge->gameObject()->GetComponent<Motor::Slider>();
        SetMGUIComponent(found);
    }
    return mguiSlider.Get();
}

void Slider::SetMGUIComponent(Motor::Slider* sliderComponent) {
    mguiSlider = sliderComponent;
    if (sliderComponent == nullptr || subscribed_.Get() == sliderComponent) return;
    if (Motor::Slider* old = subscribed_.Get()) old->onValueChanged.RemoveListener(subscription_);
    subscribed_ = sliderComponent;
    subscription_ = sliderComponent->onValueChanged.AddListener([this](float v) { Raise(v); });
}

void Slider::Raise(float value) {
    if (!Change) return;
    EventArgs<float> args(value);
    Change.Invoke(this, args);
}

float Slider::Value() {
    Motor::Slider* s = MGUISlider();
    return s != nullptr ? s->value() : 0.0f;
}

void Slider::SetValue(float value) {
    Motor::Slider* s = MGUISlider();
    if (s == nullptr) return;
    if (Motor::RectTransform* fill = s->fillRect()) fill->gameObject()->SetActive(value > 0.0f);
    // A maximum below the minimum leaves no value to pick: every request lands on the maximum, so a
    // value written back by a listener is the one already set and the slider stays quiet. (Clamping to
    // the minimum first and then to the maximum would flip between the two for ever.)
    if (s->maxValue() < s->minValue())
        s->SetValue(s->maxValue());
    else if (value < s->minValue())
        s->SetValue(s->minValue());
    else if (value > s->maxValue())
        s->SetValue(s->maxValue());
    else if (std::isnan(value))
        s->SetValue(s->minValue());
    else
        s->SetValue(value);
}

float Slider::MinValue() {
    Motor::Slider* s = MGUISlider();
    return s != nullptr ? s->minValue() : 0.0f;
}

void Slider::SetMinValue(float value) {
    if (Motor::Slider* s = MGUISlider()) s->SetMinValue(value < 0.0f ? 0.0f : value);
}

float Slider::MaxValue() {
    Motor::Slider* s = MGUISlider();
    return s != nullptr ? s->maxValue() : 0.0f;
}

void Slider::SetMaxValue(float value) {
    Motor::Slider* s = MGUISlider();
    if (s == nullptr) return;
    if (value < 0.0f) {
        // The engine slider clamps its value into the new range; the value is kept where it was allowed.
        s->SetMaxValue(0.0f);
        return;
    }
    s->SetMaxValue(value);
    s->SetValue(value);
}

void Slider::SetChangeEvent(EventHandler<EventArgs<float>>::Handler handler) {
    Change.Clear();
    Change.Add(std::move(handler));
}

void Slider::ForceUpdate() {
    Raise(Value());
}

void Slider::OnDestroy() {
    if (Motor::Slider* old = subscribed_.Get()) old->onValueChanged.RemoveListener(subscription_);
    subscribed_ = nullptr;
    UIMonoObject::OnDestroy();
}

} // namespace Tarnwick::Skarvo::Client
