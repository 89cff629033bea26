/*
 * Keeps a slider, a number field and step buttons on one amount, with the slider as the holder of
 * the value. Buttons and typed text write to the slider, whose change event writes the field and
 * calls the listener through Notify. LoadComponent, run from Awake, finds and connects the
 * controls; until then there is no slider and the amount reads as 0. Field and slider write each
 * other, so a depth counter bounds the exchange.
 */
#include "ui/controls/UIAmountSlider.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

#include "app/assets/AssetAssist.h"
#include "core/Logger.h"
#include "engine/NodeLookup.h"
#include "ui/effects/UITextExtension.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

namespace {

// Casting a float outside the int32_t range is undefined, so such values are clamped first and NaN
// or infinity becomes 0. For example 3.9 gives 3, -3.9 gives -3 and 3e9 gives INT32_MAX. The
// bounds are compared as double because a float cannot hold 2147483647 exactly.
int32_t Truncate(float v) {
    if (!std::isfinite(v)) return 0;
    const double t = std::trunc(static_cast<double>(v));
    if (t >= 2147483647.0) return INT32_MAX;
    if (t <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(t);
}

} // namespace

void UIAmountSlider::Awake() {
    UIMonoObject::Awake();
    LoadComponent();
}

void UIAmountSlider::LoadComponent() {
    slider = FindSlider("Slider", transform());
    Motor::Transform* plusRoot = AssetAssist::FindObject("Plus", transform());
    Motor::Transform* minusRoot = AssetAssist::FindObject("Minus", transform());
    // Both buttons are named "btn", so each is searched below its own root; a search from the
    // picker's root could not tell them apart.
    plus = plusRoot != nullptr ? FindButton("btn", plusRoot) : nullptr;
    minus = minusRoot != nullptr ? FindButton("btn", minusRoot) : nullptr;
    field = FindInputField("InputField", transform());
    {
        // Not every picker carries the jump-to-end buttons.
        Motor::NodeLookup::Optional optional;
        maxButton = FindButton("Btn_Max", transform());
        minButton = FindButton("Btn_Min", transform());
    }
    if (Button* max = maxButton.Get()) max->SetAction([this](void* s, EventArgs<>& e) { SetMaximum(s, e); });
    if (Button* min = minButton.Get()) min->SetAction([this](void* s, EventArgs<>& e) { SetMinimum(s, e); });
    maxLabel = FindLabel("Max", transform());
    if (Button* p = plus.Get()) p->SetAction([this](void*, EventArgs<>&) { IncreaseAmount(); });
    if (Button* m = minus.Get()) m->SetAction([this](void*, EventArgs<>&) { DecreaseAmount(); });
    if (::InputField* f = field.Get())
        f->SetChangeEvent([this](void* s, EventArgs<std::string>& a) { OnFieldValueChanged(s, a); });
    if (Slider* s = slider.Get())
        s->SetChangeEvent([this](void* sender, EventArgs<float>& a) { OnSliderValueChanged(sender, a); });
    // The slider may already carry a range, so the controls get their state here without waiting
    // for SetMax or SetMin.
    UpdateInteractable();
}

bool UIAmountSlider::HasRange() {
    Slider* s = slider.Get();
    // Equal bounds still hold one amount, as 1 to 1 does. Without a slider the range counts as
    // open.
    return s == nullptr || s->MaxValue() >= s->MinValue();
}

void UIAmountSlider::UpdateInteractable() {
    const bool open = HasRange();
    for (Button* button : {plus.Get(), minus.Get(), maxButton.Get(), minButton.Get()})
        if (button != nullptr) button->SetInteractable(open);
    if (Slider* s = slider.Get())
        if (Motor::Slider* engine = s->MGUISlider()) engine->SetInteractable(open);
}

int32_t UIAmountSlider::Amount() {
    Slider* s = slider.Get();
    return s != nullptr ? Truncate(s->Value()) : 0;
}

int32_t UIAmountSlider::MaxValue() {
    Slider* s = slider.Get();
    return s != nullptr ? Truncate(s->MaxValue()) : 0;
}

void UIAmountSlider::IncreaseAmount() {
    // Only the slider is written; its change event brings the field and the listener up to date.
    if (Slider* s = slider.Get()) s->SetValue(s->Value() + 1.0f);
}

void UIAmountSlider::DecreaseAmount() {
    if (Slider* s = slider.Get()) s->SetValue(s->Value() - 1.0f);
}

void UIAmountSlider::SetMaximum(void*, EventArgs<>&) {
    if (Slider* s = slider.Get()) s->SetValue(s->MaxValue());
}

void UIAmountSlider::SetMinimum(void*, EventArgs<>&) {
    if (Slider* s = slider.Get()) s->SetValue(s->MinValue());
}

void UIAmountSlider::SetValue(float value, bool callValueChangeCallback) {
    if (Slider* s = slider.Get()) s->SetValue(value);
    ShowAmount();
    // The flag governs this direct call alone. A change event raised by the slider notifies as
    // well, so the listener may hear the same amount twice and has to tolerate that.
    if (callValueChangeCallback) Notify(Amount());
}

void UIAmountSlider::ShowAmount() {
    ::InputField* f = field.Get();
    if (f == nullptr || slider.Get() == nullptr) return;
    const std::string shown = std::to_string(Amount());
    // Equal text is not written again, as a field change would be parsed and sent back to the
    // slider.
    if (f->Text().value_or("") != shown) f->SetText(shown);
}

void UIAmountSlider::ForceUpdateValue() {
    if (Slider* s = slider.Get()) s->ForceUpdate();
}

void UIAmountSlider::SetValueMaximum() {
    if (Slider* s = slider.Get()) s->SetValue(s->MaxValue());
    ForceUpdateValue();
    ShowAmount();
}

void UIAmountSlider::SetMax(int32_t max) {
    // The bound goes in first: UpdateInteractable compares it with the minimum, and ShowAmount
    // reads the amount that the new bound may have moved.
    if (Slider* s = slider.Get()) s->SetMaxValue(static_cast<float>(max));
    if (Label* l = maxLabel.Get()) l->SetLabel("/" + UITextExtension::AsCommaString(max));
    UpdateInteractable();
    ShowAmount();
}

void UIAmountSlider::SetMin(int32_t min) {
    if (Slider* s = slider.Get()) s->SetMinValue(static_cast<float>(min));
    UpdateInteractable();
}

void UIAmountSlider::Notify(int32_t amount) {
    if (!handler_) return;
    EventArgs<int32_t> args(amount);
    handler_(this, args);
}

void UIAmountSlider::OnSliderValueChanged(void*, EventArgs<float>& args) {
    // Each handler call still running adds one to the depth. Four nested calls do their work; a
    // fifth logs and returns without writing the field or notifying.
    if (echoDepth_ >= MaxEchoDepth) {
        Logger::Warning("UIAmountSlider: the slider and its field keep setting each other; stopped");
        return;
    }
    ++echoDepth_;
    // The destructor lowers the depth on every way out, an exception from the listener included. A
    // missed decrement would use up part of the limit for good.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{echoDepth_};
    const int32_t n = Truncate(args.Value());
    // The field gets whole numbers only: a slider at 7.8 writes "7", and the field's own change
    // then sets the slider to 7.
    if (::InputField* f = field.Get()) f->SetText(std::to_string(n));
    Notify(n);
}

void UIAmountSlider::OnFieldValueChanged(void*, EventArgs<std::string>& args) {
    const std::string& text = args.Value();
    int32_t parsed = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin; // a leading plus sign is accepted as the platform does
    auto [ptr, ec] = std::from_chars(begin, end, parsed);
    // The whole text must be one number that fits int32_t. "12a" stops before the end,
    // "3000000000" is out of range and a lone "+" has no digits; each is logged and leaves the
    // slider as it was.
    if (text.empty() || ec != std::errc() || ptr != end || begin == end) {
        Logger::Error("Can't insert text without data");
        return;
    }
    // The slider clamps: the listener hears the amount OK will take, and the field shows it (a slider
    // already at the bound reports no change that would write it).
    SetValue(static_cast<float>(parsed), true);
    // Read back after clamping: 80 typed with a maximum of 50 gives 50 here, and the field is
    // rewritten to "50".
    const int32_t amount = Amount();
    if (amount != parsed && HasRange())
        if (::InputField* f = field.Get()) f->SetText(std::to_string(amount));
}
