#include "ui/controls/TimerButton.h"

#include "app/assets/AssetAssist.h"

namespace Tarnwick::Skarvo::Client {

void TimerButton::Awake() {
    timerComputed_ = false;
    timerLabelComputed_ = false;
    Button::Awake();
}

Motor::Transform* TimerButton::Timer() {
    if (!timerComputed_) {
        timer = AssetAssist::FindObject("timer", transform());
        timerComputed_ = true;
    }
    return timer.Get();
}

Label* TimerButton::TimerLabel() {
    if (!timerLabelComputed_) {
        Motor::Transform* t = Timer();
        timerLabel = FindLabel("Text", t != nullptr ? t : transform());
        timerLabelComputed_ = true;
    }
    return timerLabel.Get();
}

bool TimerButton::IsActiveTimer() const {
    if (!timerComputed_) return false;
    Motor::Transform* t = timer.Get();
    return t != nullptr && t->gameObject()->activeInHierarchy();
}

void TimerButton::SetTimeString(std::string_view time) {
    if (!ActiveInHierarchy()) return;
    if (Label* l = TimerLabel()) l->SetLabel(time);
}

void TimerButton::SetActiveTimer(bool isActive) {
    if (!ActiveInHierarchy()) return;
    if (Motor::Transform* t = Timer()) t->gameObject()->SetActive(isActive);
}

} // namespace Tarnwick::Skarvo::Client
