#pragma once

#include <cstdint>
#include <string>

#include "ui/controls/InputField.h"
#include "ui/popups/CommonPopupBase.h"

namespace Tarnwick::Skarvo::Client {

// The text input popup (a name): the field "InputField_Name" accepts valid name characters up to 12
// legacy bytes (1 per character up to U+007F, 2 above); its hint is the row's message.
class UIInputTextPopup : public CommonPopupBase {
public:
    UIInputTextPopup() = default;
    UIInputTextPopup(const UIInputTextPopup& other) : CommonPopupBase(other) {}

    static constexpr int32_t MaxLegacyBytes = 12;

    // The typed text (for the OK handler, which receives the popup).
    std::string InputText();
    // The validator: the character, or 0 (rejected).
    static char32_t Validate(const std::string& text, int index, char32_t added);

protected:
    void LoadComponents() override;
    void SetupLayout() override;
    bool SetupMessage() override;

private:
    UICache<::InputField> inputField;
};

} // namespace Tarnwick::Skarvo::Client
