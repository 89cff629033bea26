#pragma once

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/ui/Slider.h"
#include "ui/controls/UIBlocking.h"

namespace Tarnwick::Skarvo::Client {

// The own wrapper over an engine slider, with a change event.
class Slider : public UIMonoObject {
public:
    Slider() = default;
    Slider(const Slider& other) : UIMonoObject(other) {}

    // Raised with the value on each change of the engine slider; sender is this slider.
    EventHandler<EventArgs<float>> Change;

    // The cached engine slider; else the one on the object, else the one on the descendant "Gauge".
    Motor::Slider* MGUISlider();
    void SetMGUIComponent(Motor::Slider* sliderComponent);

    float Value();
    // Shows the fill for a requested value above 0 (hides it otherwise), then sets the value clamped
    // into the range; with a maximum below the minimum (an empty range) the value is the maximum.
    void SetValue(float value);
    float MinValue();
    // A negative minimum becomes 0.
    void SetMinValue(float value);
    float MaxValue();
    // A negative maximum becomes 0 and leaves the value; any other also moves the value to it.
    void SetMaxValue(float value);

    void SetChangeEvent(EventHandler<EventArgs<float>>::Handler handler);
    void ClearEvent() { Change.Clear(); }
    // Raises Change with the current value.
    void ForceUpdate();

    void OnDestroy() override;

private:
    void Raise(float value);
    UICache<Motor::Slider> mguiSlider;
    UICache<Motor::Slider> subscribed_;
    Motor::UIEvent<float>::Id subscription_ = 0;
};

} // namespace Tarnwick::Skarvo::Client
