#pragma once

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/controls/UIBlocking.h"

namespace Tarnwick::Skarvo::Client {

// The own wrapper over an engine toggle, with a change event.
class Toggle : public UIMonoObject {
public:
    Toggle() = default;
    Toggle(const Toggle& other) : UIMonoObject(other) {}

    // Raised with the new state; sender is this toggle.
    EventHandler<EventArgs<bool>> OnValueChanged;

    // The cached engine toggle; else the one on the descendant "Toggle", else the one on the object.
    Motor::Toggle* UIToggle();
    bool IsOn();
    // A change is reported by the engine toggle, which runs OnChange.
    void SetIsOn(bool value);
    bool Interactable();
    void SetInteractable(bool value);
    void SetToggleGroup(Motor::ToggleGroup* group);

    // Subscribes OnChange to the changes of UIToggle (the argument is not kept).
    virtual void SetMGUIComponent(Motor::Toggle* toggleComponent);
    virtual void OnChange(bool isOn);

    void OnDestroy() override;

private:
    UICache<Motor::Toggle> toggle;
    UICache<Motor::Toggle> subscribed_;
    Motor::UIEvent<bool>::Id subscription_ = 0;
};

} // namespace Tarnwick::Skarvo::Client
