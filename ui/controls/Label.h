#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/FormatArg.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/controls/UIBlocking.h"

namespace Tarnwick::Skarvo::Client {

// The own wrapper over an engine text.
class Label : public UIMonoObject {
public:
    // The cached text; else the text on the descendant "Text" (named-descendant search), else the one on
    // the object itself; cached.
    Motor::Text* MguiText();
    void SetMGUITextComponet(Motor::Text* textComponent) { mguiText = textComponent; }

    // The text of the cached component; null while none has been cached (it does not search).
    std::optional<std::string> Text() const;
    void SetLabel(std::string_view labelText);
    // Thousandths as a percentage with two decimals ("12.50%"); 0 gives "0%".
    void SetPermillage(int permillageValue);
    // Does nothing (no string table on the client).
    void SetTextFromStringTable(int stringTableIndex, std::span<const FormatArg> parameters);
    // The string forms of the parameters joined without separator.
    void SetTextFromParameters(std::span<const FormatArg> parameters);
    void SetTextFromParameters(std::initializer_list<FormatArg> parameters) {
        SetTextFromParameters(std::span<const FormatArg>(parameters.begin(), parameters.size()));
    }
    void SetTextFromStringFormat(std::string_view format, std::span<const FormatArg> parameters);
    void SetTextFromStringFormat(std::string_view format, std::initializer_list<FormatArg> parameters) {
        SetTextFromStringFormat(format, std::span<const FormatArg>(parameters.begin(), parameters.size()));
    }
    void SetColor(Motor::Color color);
    Motor::Color GetColor();
    // "Center", "Left" or "Right" (exactly); anything else keeps the alignment and logs a warning.
    void SetTextAnchor(const std::optional<std::string>& anchor);

    // The text of parameters joined (also used by the caption of LabelButton).
    static std::string JoinParameters(std::span<const FormatArg> parameters);

private:
    UICache<Motor::Text> mguiText;
};

} // namespace Tarnwick::Skarvo::Client
