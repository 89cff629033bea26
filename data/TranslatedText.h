#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/TableText.h"

namespace Tarnwick::Skarvo::Model {

class BinaryReader;

// A name or description field of a design row. The file holds a localisation key; reading the row stores
// the key's translation in the language selected at that moment (Translator). Both are kept, so writers
// (the table builder, fixtures) put the key back, never the translation. A text that equals its key (no
// language loaded, an untranslated key) is not stored twice. Key and text are TableText: views into the
// table's memory for a row read from a file, texts of their own otherwise.
class TranslatedText {
public:
    TranslatedText() = default;

    // The key as found in the file (absent when the file marked it absent) and its translation now.
    static TranslatedText FromKey(TableText key);
    // A key read from a table: the translation goes where the reader puts its texts.
    static TranslatedText Read(BinaryReader& reader);
    // A key and a text chosen by the caller (a row that translates in its own way).
    static TranslatedText Of(TableText key, TableText text) {
        TranslatedText value;
        if (!(text == key)) value.SetText(std::move(text));
        value.key_ = std::move(key);
        return value;
    }

    const TableText& Key() const { return key_; }
    // The shown text; "" when the field was absent (IsNull tells the two apart).
    TextView Text() const { return *NullableText(); }
    const TableText& NullableText() const { return text_.PresentOrMarked() ? text_ : key_; }
    bool IsNull() const { return !NullableText(); }

private:
    // A text that differs from the key (absent included).
    void SetText(TableText text) {
        if (text.has_value())
            text_ = std::move(text);
        else
            text_.MarkAbsent();
    }

    TableText key_;
    // The text when it differs from the key; absent and marked when the text is absent beside a key;
    // absent and unmarked when the text is the key.
    TableText text_;
};

} // namespace Tarnwick::Skarvo::Model
