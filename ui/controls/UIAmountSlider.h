#pragma once

#include <cstdint>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

// The amount picker of the slider popups: slider "Slider", plus and minus buttons ("btn" below "Plus" and
// "Minus"), the number field "InputField", the "/max" caption "Max" and the optional "Btn_Max" and
// "Btn_Min" buttons. One listener hears every change of the amount. A maximum below the minimum (no amount
// to pick, as for a count of 0 with a minimum of 1) leaves the amount at the maximum and the slider and its
// buttons disabled until a maximum at or above the minimum comes.
// A typed number is clamped to the range; the listener's last call carries the clamped amount.
class UIAmountSlider : public Tarnwick::Skarvo::Client::UIMonoObject {
public:
    using Listener = Tarnwick::Skarvo::EventHandler<Tarnwick::Skarvo::EventArgs<int32_t>>::Handler;

    UIAmountSlider() = default;
    UIAmountSlider(const UIAmountSlider& other) : UIMonoObject(other) {}

    void Awake() override;
    void LoadComponent();

    // The slider's value truncated toward zero.
    int32_t Amount();
    int32_t MaxValue();
    void IncreaseAmount();
    void DecreaseAmount();
    void SetMaximum(void* sender, Tarnwick::Skarvo::EventArgs<>& e);
    void SetMinimum(void* sender, Tarnwick::Skarvo::EventArgs<>& e);
    void SetValue(float value, bool callValueChangeCallback);
    void ForceUpdateValue();
    void SetValueMaximum();
    // Also moves the amount to max (a negative max counts as 0); the caption shows "/" and max with thousands
    // separators.
    void SetMax(int32_t max);
    void SetMin(int32_t min);
    void SetValueChangedEvent(Listener handler) { handler_ = std::move(handler); }

    void OnSliderValueChanged(void* sender, Tarnwick::Skarvo::EventArgs<float>& args);
    void OnFieldValueChanged(void* sender, Tarnwick::Skarvo::EventArgs<std::string>& args);

    Tarnwick::Skarvo::Client::Slider* SliderControl() const { return slider.Get(); }
    ::InputField* Field() const { return field.Get(); }

    // Whether the range holds an amount (the maximum is not below the minimum).
    bool HasRange();

private:
    // A slider change writes the field, whose change writes the slider: this deep and no deeper.
    static constexpr int MaxEchoDepth = 4;

    void Notify(int32_t amount);
    // The count field shows the amount the slider holds (a value set without a change of the slider, or
    // clamped by a new range, reports none that would write it).
    void ShowAmount();
    void UpdateInteractable();
    Tarnwick::Skarvo::Client::UICache<Tarnwick::Skarvo::Client::Slider> slider;
    Tarnwick::Skarvo::Client::UICache<Tarnwick::Skarvo::Client::Button> plus;
    Tarnwick::Skarvo::Client::UICache<Tarnwick::Skarvo::Client::Button> minus;
    Tarnwick::Skarvo::Client::UICache<::InputField> field;
    Tarnwick::Skarvo::Client::UICache<Tarnwick::Skarvo::Client::Label> maxLabel;
    Tarnwick::Skarvo::Client::UICache<Tarnwick::Skarvo::Client::Button> maxButton;
    Tarnwick::Skarvo::Client::UICache<Tarnwick::Skarvo::Client::Button> minButton;
    Listener handler_;
    int echoDepth_ = 0;
};
