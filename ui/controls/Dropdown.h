#pragma once

#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"

namespace Tarnwick::Skarvo::Client {

class Label;

// A choice among a few texts: the caption label ("Label" below the control) shows the chosen option, and a
// tap on the control's button moves to the next option (after the last, the first again). A value outside
// the options shows an empty caption.
class Dropdown : public UIMonoObject {
public:
    Dropdown() = default;
    Dropdown(const Dropdown& other) : UIMonoObject(other) {}

    // Raised with the new value when the player or SetValue changes it; sender is this control.
    EventHandler<EventArgs<int>> OnValueChanged;

    void Awake() override;
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    const std::vector<std::string>& Options() const { return options; }
    int Value() const { return value; }
    // Clamped to the options; raises OnValueChanged when the value changes.
    void SetValue(int next);
    // The same without the event.
    void SetValueWithoutNotify(int next);
    // The tap: the next option.
    void Next();
    // The chosen option's text; "" without options.
    std::string CaptionText() const;
    Label* CaptionLabel();

private:
    void Find();
    void RefreshShownValue();
    bool found = false;
    std::vector<std::string> options;
    int value = 0;
    UICache<Label> caption;
};

} // namespace Tarnwick::Skarvo::Client
