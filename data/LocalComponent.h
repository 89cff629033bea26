#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/LanguageCode.h"

namespace Tarnwick::Skarvo::Localization {

// One row of a localisation file: a text key and its text in each language (any of them may be absent).
class LocalComponent {
public:
    static constexpr std::string_view TypeName = "LocalComponent";
    static constexpr std::string_view FileName = "Localization";

    // "Localization_ko", "_en", "_zh", "_ja" or "_fr"; None and any other value give "Localization".
    static std::string GetFileName(LanguageCode language);

    static std::shared_ptr<LocalComponent> DeserializeFrom(Model::BinaryReader& reader);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("key", self.key);
        v("ko", self.ko);
        v("en", self.en);
        v("ja", self.ja);
        v("fr", self.fr);
        v("zh", self.zh);
    }

    // The text of a language's column (ko, en, zh, ja, fr); nothing for None or an unknown language.
    const Model::TableText& TextOf(LanguageCode language) const;

    Model::TableText key;
    Model::TableText ko;
    Model::TableText en;
    Model::TableText ja;
    Model::TableText fr;
    Model::TableText zh;
};

} // namespace Tarnwick::Skarvo::Localization
