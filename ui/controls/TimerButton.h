#pragma once

#include <optional>
#include <string_view>

#include "engine/Ref.h"
#include "ui/controls/LabelButton.h"

namespace Tarnwick::Skarvo::Client {

// A button with a separate time text: the label "Text" below its child "timer". It formats no time
// itself; its screens pass finished strings.
class TimerButton : public LabelButton {
public:
    void Awake() override;
    // The descendant "timer", computed on first use.
    Motor::Transform* Timer();
    // The label "Text" below Timer (below the button itself when there is no timer), computed on first use.
    Label* TimerLabel();
    // False until Timer has been computed; then whether the timer exists and is shown.
    bool IsActiveTimer() const;
    // Only while the button is shown and the label exists.
    void SetTimeString(std::string_view time);
    // Only while the button is shown and the timer exists.
    void SetActiveTimer(bool isActive);

private:
    bool timerComputed_ = false;
    UICache<Motor::Transform> timer;
    bool timerLabelComputed_ = false;
    UICache<Label> timerLabel;
};

} // namespace Tarnwick::Skarvo::Client
