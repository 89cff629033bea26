#include "data/TranslatedText.h"

#include "data/Translator.h"

namespace Tarnwick::Skarvo::Model {

TranslatedText TranslatedText::FromKey(std::optional<std::string> key) {
    TranslatedText value;
    if (key) {
        if (auto text = Localization::Translator::TranslateIfDifferent(*key)) {
            value.text_ = std::move(text);
            value.textIsKey_ = false;
        }
    }
    value.key_ = std::move(key);
    return value;
}

} // namespace Tarnwick::Skarvo::Model
