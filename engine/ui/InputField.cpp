/*
 * Edits a UTF-8 string from typed input and moves a single focus between fields. The focus is held
 * twice, in the field's own focused_ flag and in the shared FocusedField reference, and
 * activating, deactivating and disabling must change both together. TypeText and SetText both end
 * in Changed, which updates the linked text and hint before it tells the listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/NodeLookup.h"
#include "engine/Transform.h"

namespace Motor {

namespace {

// Skips continuation bytes (binary 10xxxxxx), so the two bytes C3 A9 count as one character.
std::size_t CountCodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Writes one to four bytes by the size of the code point: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The next code point of `s` at `i`; a broken sequence gives U+FFFD for one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte tell how many bytes follow: 110 one, 1110 two, 11110 three.
    // Anything else, such as a stray continuation byte, gives -1.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the input counts as broken too, so a caller must not split
    // a character between two calls.
    if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
        ++i;
        return 0xFFFD;
    }
    // Strips the length bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes.
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// The one field that has the focus.
Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

} // namespace

InputField* InputField::Focused() {
    InputField* field = FocusedField().Get();
    return field != nullptr && field->focused_ ? field : nullptr;
}

// The linked nodes are looked up on use, so also before a template's children are attached: a miss is
// retried later.
Text* InputField::textComponent() const {
    if (textComponent_.Get() == nullptr && !textComponentPath.empty())
        if (Transform* t = NodeLookup::FindOptional(*transform(), textComponentPath))
            textComponent_ = t->gameObject()->GetComponent<Text>();
    return textComponent_.Get();
}

Graphic* InputField::placeholder() const {
    if (placeholder_.Get() == nullptr && !placeholderPath.empty())
        if (Transform* t = NodeLookup::FindOptional(*transform(), placeholderPath))
            placeholder_ = t->gameObject()->GetComponent<Graphic>();
    return placeholder_.Get();
}

void InputField::SetText(std::string value) {
    // Setting the same text again reports nothing, so a listener that writes the value back does
    // not loop.
    if (value == text_) return;
    text_ = std::move(value);
    Changed();
}

void InputField::Changed() {
    if (Text* shown = textComponent()) shown->SetText(text_);
    if (Graphic* hint = placeholder()) hint->SetEnabled(text_.empty());
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // The other field's onEndEdit runs before this one takes the focus.
    if (InputField* other = Focused(); other != nullptr && other != this) other->DeactivateInputField();
    focused_ = true;
    FocusedField() = this;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again returns at the
    // guard, and one that focuses another field is not undone.
    focused_ = false;
    if (FocusedField().Get() == this) FocusedField() = nullptr;
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    // No edit goes on in a field that is gone from the screen; nothing is reported for it.
    focused_ = false;
    // Another field may hold the focus by now; its reference must stay.
    if (FocusedField().Get() == this) FocusedField() = nullptr;
}

void InputField::TypeText(std::string_view typed) {
    if (!focused_ || !IsInteractable()) return;
    for (std::size_t i = 0; i < typed.size();) {
        const char32_t ch = NextCodePoint(typed, i);
        if (ch == U'\b') {
            if (text_.empty()) continue;
            std::size_t cut = text_.size() - 1;
            // Steps back to the first byte of the last character: for 61 C3 A9 the cut moves from
            // 2 to 1 and leaves "a".
            while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80)
                --cut;
            text_.erase(cut);
            Changed();
            continue;
        }
        // Ends the whole call, not just this character: with a limit of 3 and "ab" in the field,
        // typing "cde" gives "abc".
        if (characterLimit > 0 && CountCodePoints(text_) >= static_cast<std::size_t>(characterLimit)) break;
        char32_t accepted = ch;
        for (const Validator& v : onValidateInput) {
            if (accepted == 0) break;
            // Each validator gets the previous one's result, but the same text and index, since
            // nothing is inserted until all have run. The index counts characters, not bytes.
            if (v) accepted = v(text_, static_cast<int>(CountCodePoints(text_)), accepted);
        }
        if (accepted == 0) continue;
        AppendUtf8(text_, accepted);
        // Reported per character, so typing "abc" can raise onValueChanged three times.
        Changed();
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    eventData.Use();
    ActivateInputField();
}

} // namespace Motor
