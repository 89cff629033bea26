#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace Motor {

// A text entry. A click focuses it, and takes the focus from the field that had it (ending that one's
// edit); typed text arrives through TypeText while it is focused (the input module hands the frame's
// typed text, Input::inputString, to the focused field). A field that is disabled loses the focus. Each typed
// character passes every validator in turn (a validator returns the character to insert, or 0 to drop it) and
// the character limit (in characters, 0 for none); SetText is taken as it is. onValueChanged reports every
// change of the text, onEndEdit the end of an edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    // (text so far, insertion index, typed character) -> character to insert, 0 to drop it.
    using Validator = std::function<char32_t(const std::string&, int, char32_t)>;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    std::vector<Validator> onValidateInput;
    int characterLimit = 0;
    // Paths of the text and hint graphics below the field, resolved at the first use when not set.
    std::string textComponentPath;
    std::string placeholderPath;

    const std::string& text() const noexcept { return text_; }
    void SetText(std::string value);

    Text* textComponent() const;
    void SetTextComponent(Text* t) { textComponent_ = t; }
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* g) { placeholder_ = g; }

    bool isFocused() const noexcept { return focused_; }
    // The field that has the focus; null when none has.
    static InputField* Focused();
    void ActivateInputField();
    // Ends the edit: reports onEndEdit with the text.
    void DeactivateInputField();
    // Typed input (UTF-8) while focused; "\b" removes the last character.
    void TypeText(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Changed();
    std::string text_;
    bool focused_ = false;
    mutable Ref<Text> textComponent_;
    mutable Ref<Graphic> placeholder_;
};

} // namespace Motor
