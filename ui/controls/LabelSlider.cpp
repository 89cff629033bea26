#include "ui/controls/LabelSlider.h"

#include "core/StringFormat.h"

namespace Tarnwick::Skarvo::Client {

void LabelSlider::Awake() {
    Slider::Awake();
    label = FindLabel("Text", transform());
}

std::optional<std::string> LabelSlider::Text() const {
    Label* l = label.Get();
    return l != nullptr ? l->Text() : std::nullopt;
}

void LabelSlider::SetText(std::string_view text) {
    if (Label* l = label.Get()) l->SetLabel(text);
}

void LabelSlider::UpdateAmountText() {
    Label* l = label.Get();
    if (l == nullptr) return;
    l->SetLabel(StringFormat::Format("{0}/{1}", {Value(), MaxValue()}));
}

} // namespace Tarnwick::Skarvo::Client
