#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Tarnwick::Skarvo::Model {

// A name or description field of a design row. The file holds a localisation key; reading the row stores
// the key's translation in the language selected at that moment (Translator). Both are kept, so writers
// (the table builder, fixtures) put the key back, never the translation. A text that equals its key (no
// language loaded, an untranslated key) is not stored twice.
class TranslatedText {
public:
    TranslatedText() = default;

    // The key as found in the file (absent when the file marked it absent) and its translation now.
    static TranslatedText FromKey(std::optional<std::string> key);
    // A key and a text chosen by the caller (a row that translates in its own way).
    static TranslatedText Of(std::optional<std::string> key, std::optional<std::string> text) {
        TranslatedText value;
        value.textIsKey_ = text == key;
        if (!value.textIsKey_) value.text_ = std::move(text);
        value.key_ = std::move(key);
        return value;
    }

    const std::optional<std::string>& Key() const { return key_; }
    // The shown text; "" when the field was absent (IsNull tells the two apart).
    const std::string& Text() const {
        const auto& text = NullableText();
        return text ? *text : Empty();
    }
    const std::optional<std::string>& NullableText() const { return textIsKey_ ? key_ : text_; }
    bool IsNull() const { return !NullableText(); }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::optional<std::string> key_;
    std::optional<std::string> text_;
    bool textIsKey_ = true;
};

} // namespace Tarnwick::Skarvo::Model
