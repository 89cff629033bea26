#pragma once

// The item speed-up over a running timer, shared by the city's queues and the alliance's constructions:
// the speed-up items the player holds on the strip, how many of the chosen one on the amount slider (up to
// what covers the time left less what may be finished free, rounded up), and a time bar of what they save
// against what is left. It uses nothing itself: its OK hands the popup to the opener. It closes itself when
// its timer is gone or done, and drops an item from the strip once none is held.

#include <cstdint>
#include <string>

#include "hud/widgets/ItemSliderPopup.h"

namespace Tarnwick::Skarvo::Client {

class Label;
class Slider;

class UITimeShortenPopup : public UIItemSliderPopup {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Popup_ItemSlide_Speedup";

    UITimeShortenPopup() = default;
    UITimeShortenPopup(const UITimeShortenPopup& other) : UIItemSliderPopup(other) {}

    // Makes entry `index` the target (an index beyond the strip is ignored); a used-up entry goes and the
    // target falls back to the last entry at most.
    void UpdateTarget(int32_t index) override;
    void InvokeOkCallback() override;
    void LateUpdate() override;

    int32_t MinAmount() const;
    Slider* TimeSlider() const { return timeSlider.Get(); }
    Label* SliderTimeLabel() const { return sliderTimeLabel.Get(); }
    Label* ItemTimeLabel() const { return itemTimeLabel.Get(); }

protected:
    // Whether there is a timer to speed up at all: without one, choosing an item closes the popup.
    virtual bool HasTimer() const = 0;
    // Whether the timer has gone, ended or may now be finished free: the popup closes.
    virtual bool TimerDone() const = 0;
    // Seconds left on the timer, never below 0.
    virtual int32_t SecondsLeft() const = 0;
    // Seconds at the end that may be finished free: the slider stops at what covers the rest.
    virtual int32_t FreeSeconds() const { return 0; }

    void LoadSlider() override;
    void LoadContents() override;
    void OnValueChanged(int32_t amount) override;
    // No entry left: no target, the slider and the bar at 0.
    void NoTarget();
    void UpdateTimeBar(int32_t amount);
    // Pops the popup off the stack when it is on top, else closes it.
    void PopSelf();

private:
    UICache<Slider> timeSlider;
    UICache<Label> sliderTimeLabel;
    UICache<Label> itemTimeLabel;
};

} // namespace Tarnwick::Skarvo::Client
