/*
 * Builds a TranslatedText from a key, storing a translation only when it differs; FromKey makes it
 * a text of its own, Read lets the reader store it.
 */
#include "data/TranslatedText.h"

#include "data/BinaryReader.h"
#include "data/Translator.h"

namespace Tarnwick::Skarvo::Model {

TranslatedText TranslatedText::FromKey(TableText key) {
    TranslatedText value;
    if (key) {
        if (auto text = Localization::Translator::TranslateIfDifferent(*key)) {
            value.SetText(TableText(*text));
        }
    }
    // Moved last, because the translation above still reads the key.
    value.key_ = std::move(key);
    return value;
}

TranslatedText TranslatedText::Read(BinaryReader& reader) {
    TranslatedText value;
    value.key_ = reader.ReadText();
    if (value.key_) {
        if (auto text = Localization::Translator::TranslateIfDifferent(*value.key_)) {
            value.SetText(reader.StoreText(*text));
        }
    }
    return value;
}

} // namespace Tarnwick::Skarvo::Model
