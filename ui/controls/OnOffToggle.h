#pragma once

#include "ui/controls/Toggle.h"

namespace Tarnwick::Skarvo::Client {

// A toggle that swaps its check mark (On) and an "Off" object and raises separate on and off events.
class OnOffToggle : public Toggle {
public:
    EventHandler<> TurnOn;
    EventHandler<> TurnOff;

    Motor::Transform* On() const { return on_.Get(); }
    void SetOn(Motor::Transform* t) { on_ = t; }
    Motor::Transform* Off() const { return off_.Get(); }
    void SetOff(Motor::Transform* t) { off_ = t; }

    // The base binding; then On is the check mark's transform and Off the descendant "Off" (may be null),
    // shown and hidden as the toggle stands.
    void SetMGUIComponent(Motor::Toggle* toggleComponent) override;
    // Shows one mark and hides the other, raises TurnOn or TurnOff, then OnValueChanged, then plays
    // "UI_Select".
    void OnChange(bool isOn) override;

private:
    UICache<Motor::Transform> on_;
    UICache<Motor::Transform> off_;
};

} // namespace Tarnwick::Skarvo::Client
