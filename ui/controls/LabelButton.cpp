#include "ui/controls/LabelButton.h"

namespace Tarnwick::Skarvo::Client {

Label* LabelButton::ButtonText() {
    if (Label* cached = buttonText.Get()) return cached;
    Label* found = FindLabel("Text", transform());
    buttonText = found;
    return found;
}

void LabelButton::SetText(std::string_view text) {
    if (Label* l = ButtonText()) l->SetLabel(text);
}

void LabelButton::SetTextFromParameters(std::span<const FormatArg> parameters) {
    if (Label* l = ButtonText()) l->SetTextFromParameters(parameters);
}

void LabelButton::SetTextFromStringFormat(std::string_view format, std::span<const FormatArg> parameters) {
    if (Label* l = ButtonText()) l->SetTextFromStringFormat(format, parameters);
}

void LabelButton::SetTextFromStringTable(int, std::span<const FormatArg>) {
    ButtonText();
}

} // namespace Tarnwick::Skarvo::Client
