/*
 * Checks each typed character of a name against the allowed set and the byte limit, and hands out
 * the text; the validator is attached when the components load.
 */
#include "ui/popups/UIInputTextPopup.h"

#include "core/StringHelper.h"

namespace Tarnwick::Skarvo::Client {

char32_t UIInputTextPopup::Validate(const std::string& text, int /*index*/, char32_t added) {
    // A character outside the basic plane is a surrogate pair in the name rules, which refuse it.
    if (added > 0xFFFF || !StringHelper::IsValidateNameCarachter(static_cast<char16_t>(added))) return 0;
    // The count covers the text plus the new character: ten ASCII letters and one character above
    // U+007F make 12 and pass, eleven and one make 13 and are refused.
    const int32_t bytes = StringHelper::GetLegacyByteCount(text) + (added <= 0x7F ? 1 : 2);
    return bytes <= MaxLegacyBytes ? added : 0;
}

std::string UIInputTextPopup::InputText() {
    ::InputField* field = inputField.Get();
    return field != nullptr ? field->Text().value_or("") : std::string();
}

void UIInputTextPopup::LoadComponents() {
    inputField = FindInputField("InputField_Name", nullptr);
    if (::InputField* field = inputField.Get()) field->AddValidateInputEvent(&UIInputTextPopup::Validate);
}

void UIInputTextPopup::SetupLayout() {
    // A false from the title or the message ends the setup before the buttons.
    if (SetupTitle() && SetupMessage()) SetupButton();
}

bool UIInputTextPopup::SetupMessage() {
    CommonPopupBase::SetupMessage();
    if (::InputField* field = inputField.Get(); field != nullptr && Row() != nullptr)
        field->SetHint(Row()->MsgText());
    return true;
}

} // namespace Tarnwick::Skarvo::Client
