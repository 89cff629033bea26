#pragma once

#include <span>
#include <string_view>

#include "core/FormatArg.h"
#include "engine/Ref.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client {

// A button with a caption, the label "Text" below it.
class LabelButton : public Button {
public:
    Label* ButtonText();
    void SetText(std::string_view text);
    void SetTextFromParameters(std::span<const FormatArg> parameters);
    void SetTextFromParameters(std::initializer_list<FormatArg> parameters) {
        SetTextFromParameters(std::span<const FormatArg>(parameters.begin(), parameters.size()));
    }
    void SetTextFromStringFormat(std::string_view format, std::span<const FormatArg> parameters);
    // Looks the caption up and changes nothing.
    void SetTextFromStringTable(int stringTableIndex, std::span<const FormatArg> parameters);

private:
    UICache<Label> buttonText;
};

} // namespace Tarnwick::Skarvo::Client
