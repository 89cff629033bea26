#include "ui/controls/Label.h"

#include "app/assets/AssetAssist.h"
#include "core/Logger.h"
#include "core/NumberFormatter.h"
#include "core/StringFormat.h"

namespace Tarnwick::Skarvo::Client {

Motor::Text* Label::MguiText() {
    if (Motor::Text* cached = mguiText.Get()) return cached;
    Motor::Text* found = nullptr;
    if (Motor::Transform* child = AssetAssist::FindObject("Text", transform()))
        found = child->gameObject()->GetComponent<Motor::Text>();
    if (found == nullptr) found = GetComponent<Motor::Text>();
    mguiText = found;
    return found;
}

std::optional<std::string> Label::Text() const {
    if (Motor::Text* t = mguiText.Get()) return t->text();
    return std::nullopt;
}

void Label::SetLabel(std::string_view labelText) {
    if (Motor::Text* t = MguiText()) t->SetText(std::string(labelText));
}

void Label::SetPermillage(int permillageValue) {
    if (permillageValue == 0) {
        SetLabel("0%");
        return;
    }
    const float percent = static_cast<float>(permillageValue) * 0.1f;
    std::string text;
    NumberFormatter::AppendSingle(text, percent, "F2");
    SetLabel(text + "%");
}

void Label::SetTextFromStringTable(int, std::span<const FormatArg>) {}

std::string Label::JoinParameters(std::span<const FormatArg> parameters) {
    std::string text;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        text += StringFormat::Format("{0}", std::span<const FormatArg>(&parameters[i], 1));
    return text;
}

void Label::SetTextFromParameters(std::span<const FormatArg> parameters) {
    SetLabel(JoinParameters(parameters));
}

void Label::SetTextFromStringFormat(std::string_view format, std::span<const FormatArg> parameters) {
    SetLabel(StringFormat::Format(format, parameters));
}

void Label::SetColor(Motor::Color color) {
    if (Motor::Text* t = MguiText()) t->color = color;
}

Motor::Color Label::GetColor() {
    Motor::Text* t = MguiText();
    return t != nullptr ? t->color : Motor::Color::white;
}

void Label::SetTextAnchor(const std::optional<std::string>& anchor) {
    Motor::Text* t = MguiText();
    if (anchor == "Center" || anchor == "Left" || anchor == "Right") {
        if (t == nullptr) return;
        t->alignment = *anchor == "Center" ? Motor::TextAnchor::MiddleCenter
                       : *anchor == "Left" ? Motor::TextAnchor::MiddleLeft
                                           : Motor::TextAnchor::MiddleRight;
        return;
    }
    Logger::Warning("SetTextAnchor : TextAnchor is not match");
}

} // namespace Tarnwick::Skarvo::Client
