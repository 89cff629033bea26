#include "ui/controls/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client {

void Dropdown::Find() {
    if (found) return;
    found = true;
    caption = FindLabel("Label", transform());
    if (Button* button = FindButton(transform()))
        button->SetAction([this](void*, EventArgs<>&) { Next(); });
}

void Dropdown::Awake() {
    UIMonoObject::Awake();
    Find();
}

Label* Dropdown::CaptionLabel() {
    Find();
    return caption.Get();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int next) {
    value = options.empty() ? 0 : std::clamp(next, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int next) {
    const int before = value;
    SetValueWithoutNotify(next);
    if (value == before) return;
    EventArgs<int> args(value);
    OnValueChanged.Invoke(this, args);
}

void Dropdown::Next() {
    if (options.empty()) return;
    SetValue((value + 1) % static_cast<int>(options.size()));
}

std::string Dropdown::CaptionText() const {
    return value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(value)]
                                                                  : std::string();
}

void Dropdown::RefreshShownValue() {
    Find();
    if (Label* label = caption.Get()) label->SetLabel(CaptionText());
}

} // namespace Tarnwick::Skarvo::Client
