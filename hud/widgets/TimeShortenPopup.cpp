/*
 * Offers items that shorten a timer and keeps the amount slider, the time bar and two time labels
 * in step with it. UpdateTarget picks an entry, sets the slider's range from the stock held and
 * the seconds left, and passes the amount to UpdateTimeBar; later slider moves reach the same
 * method through OnValueChanged. LateUpdate then follows the countdown each frame and closes the
 * popup once TimerDone says so. The timer itself comes from the subclass through HasTimer,
 * TimerDone, SecondsLeft and FreeSeconds.
 */
#include "hud/widgets/TimeShortenPopup.h"

#include <algorithm>

#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

void UITimeShortenPopup::LoadSlider() {
    // Without a contents node the search for the slider starts at the popup's own transform.
    Motor::Transform* root = contents.Get() != nullptr ? contents.Get() : transform();
    if (Motor::Transform* picker = FindChild("AmountSlider", root)) {
        slider = picker->gameObject()->GetOrAddComponent<::UIAmountSlider>();
        slider.Get()->SetValueChangedEvent(
            [this](void*, EventArgs<int32_t>& e) { OnValueChanged(e.Value()); });
    }
}

void UITimeShortenPopup::LoadContents() {
    // The item slider's strip (and no gauge preview: the time bar is the speed-up's own).
    UIItemSliderPopup::LoadContents();
    if (Motor::Transform* group = FindChild("Timer_Group_Slider", transform())) {
        timeSlider = FindSlider("Slider", group);
        sliderTimeLabel = FindLabel("Text_Exp", group);
    }
    if (Motor::Transform* timer = FindChild("timer", transform()))
        itemTimeLabel = FindLabel("Time_Text", timer);
}

int32_t UITimeShortenPopup::MinAmount() const {
    ::UIAmountSlider* picker = slider.Get();
    Slider* s = picker != nullptr ? picker->SliderControl() : nullptr;
    return s != nullptr ? static_cast<int32_t>(s->MinValue()) : 0;
}

void UITimeShortenPopup::NoTarget() {
    targetIndex = -1;
    SetRange(0, 0);
    UpdateTimeBar(0);
}

// Each further pass of the loop has erased one entry, so it ends at an entry with stock or at an
// empty list. listDatas must be set before the call, as its size is read first.
void UITimeShortenPopup::UpdateTarget(int32_t index) {
    for (;;) {
        const int32_t count = static_cast<int32_t>(listDatas->size());
        if (index < 0 || index >= count) return;
        if (!HasTimer()) {
            PopSelf();
            return;
        }
        const ItemFactorPtr factor = (*listDatas)[static_cast<std::size_t>(index)]->Factor;
        const int32_t held = factor ? factor->Count() : 0;
        if (held > 0) {
            targetIndex = index;
            // A floor of 1 keeps the division below from dividing by zero.
            const int32_t value = std::max(factor->ModifierValue(), 1);
            const int32_t needed = SecondsLeft() - FreeSeconds();
            // Ceiling of what is left over the seconds one item removes.
            const int32_t byTime = needed > 0 ? (needed + value - 1) / value : 0;
            if (::UIAmountSlider* s = slider.Get()) {
                s->SetMin(1);
                // With 100 seconds needed, 60 per item and 5 held, byTime is (100 + 59) / 60 = 2,
                // so the slider stops at 2; with 1 held it stops at 1.
                s->SetMax(std::min(held, byTime));
                s->SetValueMaximum();
            }
            UpdateTimeBar(Amount());
            if (Strip* strip = scrollView.Get()) strip->RefreshItems();
            return;
        }
        // Used up: the entry goes, the rest are numbered anew, the target falls back to the last at most.
        listDatas->erase(listDatas->begin() + index);
        for (std::size_t i = 0; i < listDatas->size(); ++i)
            (*listDatas)[i]->TargetIndex = static_cast<int32_t>(i);
        if (Strip* strip = scrollView.Get()) strip->InitData(listDatas);
        if (listDatas->empty()) {
            NoTarget();
            return;
        }
        // Erasing index 2 of three entries leaves two, so the next try is index 1; erasing index 0
        // keeps 0, which is now the entry that followed.
        index = std::min(static_cast<int32_t>(listDatas->size()) - 1, index);
    }
}

void UITimeShortenPopup::OnValueChanged(int32_t amount) {
    UIItemSliderPopup::OnValueChanged(amount);
    UpdateTimeBar(amount);
}

void UITimeShortenPopup::UpdateTimeBar(int32_t amount) {
    const ItemFactorPtr factor = Chosen();
    const bool valid = factor && HasTimer();
    const int32_t saved = valid ? amount * factor->ModifierValue() : 0;
    if (Slider* bar = timeSlider.Get()) {
        bar->SetMaxValue(valid ? static_cast<float>(SecondsLeft()) : 0.0f);
        bar->SetValue(static_cast<float>(saved));
    }
    if (Label* label = itemTimeLabel.Get()) label->SetLabel(UITextExtension::AsSimpleTime(saved));
}

void UITimeShortenPopup::InvokeOkCallback() {
    // Nothing reaches the opener's callback without a target or with an amount below 1.
    if (TargetID() == 0 || Amount() < 1) return;
    UISliderPopupBase::InvokeOkCallback();
}

void UITimeShortenPopup::LateUpdate() {
    UIItemSliderPopup::LateUpdate();
    if (!IsOpen) return;
    if (TimerDone()) {
        PopSelf();
        return;
    }
    if (!HasTimer()) return;
    const int32_t left = SecondsLeft();
    // Only the bar's maximum follows the clock here; its value stays what UpdateTimeBar last set
    // from the chosen amount.
    if (Slider* bar = timeSlider.Get()) bar->SetMaxValue(static_cast<float>(left));
    if (Label* label = sliderTimeLabel.Get()) label->SetLabel(UITextExtension::AsSimpleTime(left));
}

void UITimeShortenPopup::PopSelf() {
    // A popup that is already closed is left alone, so the stack is not popped for it.
    if (!IsOpen) return;
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->StackTop() == this)
        ui->PopInStack();
    else
        Close();
}

} // namespace Tarnwick::Skarvo::Client
